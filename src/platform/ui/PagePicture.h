#pragma once
// A picture of a web page (GIF, PNG or JPEG), decoded within bounds: its
// frames as they show one after another (one for a still picture) and how
// long each shows. A picture whose size or frames pass the bounds is cut
// after the last frame that fits, or not decoded at all when its first
// frame does not fit.
#include <QByteArray>
#include <QImage>

#include <vector>

namespace torvelle::ui {

struct PictureBounds {
    qint64 pixels = 4'000'000;   // of all frames together
    int frames = 200;
};

struct PagePicture {
    std::vector<QImage> frames;
    std::vector<int> delaysMs;   // one per frame
    bool isNull() const { return frames.empty(); }
    bool animated() const { return frames.size() > 1; }
};

// A frame delay this short or none is taken as this many milliseconds, as
// the browsers do.
constexpr int ShortestFrameMs = 20;
constexpr int UnsetFrameMs = 100;

PagePicture DecodePagePicture(const QByteArray& bytes, const PictureBounds& bounds = {});

} // namespace torvelle::ui

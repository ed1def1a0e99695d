#pragma once
// GIF files for the tests of the animated-GIF core: fixture S, a writer of
// small GIFs (its own plain LZW stream, independent of the encoder under
// test), and an animation in the test world that records what it shows.
#include "controls/GifAnimation.h"
#include "fake/FakeWorld.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <memory>
#include <vector>

namespace torvelle::testing {

using namespace torvelle::controls;

// 2x2 GIF89a, global table black and white, NETSCAPE loops 2, three frames
// with delays 10, 2, 30 and pixels [0,0,0,0], [1,1,1,1], [0,1,1,0].
QByteArray FixtureS();

struct TestFrame {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    std::vector<uint8_t> pixels = {};   // in file order
    int delay = 0;                 // hundredths of a second
    int disposal = 0;
    int trans = -1;                // transparent index; -1 none
    bool control = true;           // has a graphic control extension
    std::vector<uint32_t> local = {};   // local colour table, 0x00RRGGBB
    bool interlaced = false;
};

// A GIF89a file; no global table when global is empty; loops < 0 writes no
// NETSCAPE2.0 block.
QByteArray BuildGif(const std::vector<uint32_t>& global, const std::vector<TestFrame>& frames, int loops = -1);

// The bytes in a buffer of exactly their size (no terminating zero), so
// that a read past the end is caught by the address sanitizer.
class ExactBytes {
public:
    explicit ExactBytes(const QByteArray& bytes);
    QByteArray bytes() const { return QByteArray::fromRawData(data_.get(), size_); }

private:
    std::unique_ptr<char[]> data_;
    qsizetype size_;
};

// An animation of a control of the given size in the test world, recording
// the frame of every repaint and the end of its loops.
struct GifRig {
    fake::FakeWorld w;
    GifAnimation gif{w.timers()};
    std::vector<int> repainted;
    int loopsEnded = 0;

    explicit GifRig(QSize control = {2, 2});
    int load(const QByteArray& bytes);
    // Milliseconds until the animation's timer fires; -1 when none is armed.
    int64_t armedMs() const;
    // The current frame drawn over a control-sized picture of colour under.
    QImage draw(QRgb under = 0xFF00FF00u, QSize size = {});
};

// The palette indices of frame n in the strip, row by row.
std::vector<uint8_t> StripPixels(const GifImage& img, int n);

} // namespace torvelle::testing

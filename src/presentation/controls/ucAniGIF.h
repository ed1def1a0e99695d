#pragma once
// The animated-GIF control: loads a GIF from a file, a byte array, a remote
// address or a picture, and plays it on a user-control surface of its
// window (ui::UserControl). The surface takes its whole rectangle for the
// mouse; its own mouse events are the control's Click, MouseDown, MouseUp
// and MouseMove. The surface coming into sight (shown, or its window shown
// or restored) resumes the animation, going out of it pauses it, resizing
// it sizes the control by Stretch.
#include "controls/GifAnimation.h"
#include "platform/HttpDownload.h"
#include "ui/Picture.h"
#include "ui/UserControl.h"

#include <functional>
#include <optional>

namespace torvelle::controls {

class ucAniGIF {
public:
    ucAniGIF(TimerHost& timers, HttpDownload& http);
    ~ucAniGIF();
    ucAniGIF(const ucAniGIF&) = delete;
    ucAniGIF& operator=(const ucAniGIF&) = delete;

    // Puts the control on a surface (nullptr: on none); the animation goes on.
    void attach(ui::UserControl* surface);
    ui::UserControl* surface() const { return surface_; }

    std::function<void()> onLoopsEnded;
    // A remote GIF arrived: its screen size in container units; setting
    // cancel keeps it from loading.
    std::function<void(double gifWidth, double gifHeight, bool& cancel)> onRemoteLoadComplete;
    std::function<void()> onRemoteLoadFailure;
    // A repaint drew the last frame the file holds.
    std::function<void(int curFrame)> onReportOver;

    bool LoadAnimatedGIF_File(const QString& fileName);
    bool LoadAnimatedGIF_Array(const QByteArray& bytes);
    void LoadAnimatedGIF_Remote(const QString& remotePath);
    // Putting AnimatedGIF: a null picture clears the control; another loads
    // the GIF file the picture was made from (its resource bytes).
    void setAnimatedGIF(const QByteArray& gifFile);
    // Reading it: the current frame as a one-image GIF file; empty for none.
    QByteArray AnimatedGIF() const { return anim_.encodeFrame(); }
    QImage AnimatedPicture() const { return anim_.picture(); }

    int FrameCount() const { return anim_.FrameCount(); }
    int ActualWidth() const;
    int ActualHeight() const;
    int Stretch() const { return anim_.Stretch(); }
    void setStretch(int v) { anim_.setStretch(v); }
    int MinFrameDelay() const { return anim_.MinFrameDelay(); }
    void setMinFrameDelay(int ms) { anim_.setMinFrameDelay(ms); }
    int loops() const { return anim_.loops(); }
    void setLoops(int count) { anim_.setLoops(count); }
    int LoopsRemaining() const { return anim_.LoopsRemaining(); }
    int Mirrored() const { return anim_.Mirrored(); }
    void setMirrored(int v) { anim_.setMirrored(v); }
    int Action() const { return anim_.Action(); }
    void setAction(int act) { anim_.setAction(act); }
    int DelayAnimation() const { return anim_.DelayAnimation(); }
    void setDelayAnimation(int mode) { anim_.setDelayAnimation(mode); }
    // Repaints the control, as the window asks it to.
    void Refresh();

    const GifAnimation& animation() const { return anim_; }

private:
    bool loadHeld();
    void remoteArrived(const HttpDownload::Result& r);
    void applySize(QSize pixels);
    void resized();
    double unitsPerPixel() const;

    GifAnimation anim_;
    HttpDownload& http_;
    ui::UserControl* surface_ = nullptr;
    // Where the last Refresh drew on the surface; none before the first.
    std::optional<QRegion> painted_;
    int remoteRequest_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace torvelle::controls

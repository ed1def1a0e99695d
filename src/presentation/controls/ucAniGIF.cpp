/*
 * Connects a GifAnimation to a ui::UserControl surface: the animation's repaint, loops-ended and
 * size callbacks are routed into Refresh, the control's handler and applySize, and the surface's
 * show, hide and resize events go back into the animation. Every loader finishes any pending
 * decode, puts bytes into anim_.GifBytes and calls loadHeld, which parses, sizes the surface by
 * Stretch and repaints. Remote loads go through HttpDownload, guarded by a weak pointer to life_.
 * Refresh keeps the region it last painted so the next picture replaces exactly that area.
 */
#include "controls/ucAniGIF.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace torvelle::controls {

ucAniGIF::ucAniGIF(TimerHost& timers, HttpDownload& http) : anim_(timers), http_(http)
{
    anim_.onRepaint = [this] { Refresh(); };
    // The handler is read at each call, so one set after construction still runs.
    anim_.onLoopsEnded = [this] {
        if (onLoopsEnded)
            onLoopsEnded();
    };
    anim_.onSized = [this](QSize size) { applySize(size); };
}

ucAniGIF::~ucAniGIF()
{
    // Cancels the download before the members go, and attach(nullptr) unhooks the surface lambdas
    // that capture this.
    if (remoteRequest_ != 0)
        http_.cancel(remoteRequest_);
    attach(nullptr);
}

void ucAniGIF::attach(ui::UserControl* surface)
{
    // The old surface's handlers capture this and must not outlive the attachment.
    if (surface_) {
        surface_->onShow = nullptr;
        surface_->onHide = nullptr;
        surface_->onResize = nullptr;
    }
    surface_ = surface;
    // With no painted region, the first Refresh on the new surface treats its whole area as stale.
    painted_.reset();
    if (!surface_)
        return;
    surface_->WholeAreaHits = true;
    surface_->onShow = [this] { anim_.shown(); };
    surface_->onHide = [this] { anim_.hidden(); };
    surface_->onResize = [this] { resized(); };
    anim_.setSeen(surface_->seen());
    anim_.ControlSize = surface_->pixelSize();
    Refresh();
}

double ucAniGIF::unitsPerPixel() const
{
    // Falls back to 1 unit per pixel with no surface or an orphaned one.
    return surface_ && !surface_->orphaned() ? surface_->parent().unitsPerPixel() : 1.0;
}

int ucAniGIF::ActualWidth() const
{
    return int(std::floor(anim_.image().Info.Width * unitsPerPixel()));
}

int ucAniGIF::ActualHeight() const
{
    return int(std::floor(anim_.image().Info.Height * unitsPerPixel()));
}

void ucAniGIF::Refresh()
{
    if (!surface_)
        return;
    // Only this control draws on its surface: the new picture takes the
    // place of what the last one covered.
    const QRegion stale = painted_.value_or(QRegion(QRect(QPoint(0, 0), surface_->pixelSize())));
    painted_ = anim_.paintAnew(surface_->repaintSurface(), stale);
    surface_->refreshScreen();
    const int cur = anim_.CurFrame();
    // cur is 0 when nothing is loaded, so an empty control never reports the end.
    if (cur != 0 && cur == anim_.ParsedFrameCount() && onReportOver)
        onReportOver(cur);
}

void ucAniGIF::applySize(QSize pixels)
{
    if (!surface_)
        return;
    const double upp = unitsPerPixel();
    // Pixels times units per pixel: 100 px at 15 units per pixel is 1500 units.
    surface_->Width = pixels.width() * upp;
    surface_->Height = pixels.height() * upp;
}

void ucAniGIF::resized()
{
    anim_.ControlSize = surface_->pixelSize();
    const QSize fitted = anim_.fitControl();
    // The size is written back only when the fit differs.
    if (fitted != surface_->pixelSize())
        applySize(fitted);
    Refresh();
}

bool ucAniGIF::loadHeld()
{
    if (surface_)
        anim_.ControlSize = surface_->pixelSize();
    const bool loaded = anim_.LoadGIF() > 0;
    if (loaded) {
        const int s = anim_.Stretch();
        // Only Stretch modes 1, 3 and 4 resize the surface; the others call fitControl but keep
        // the surface's size.
        if (s == 1 || s == 3 || s == 4)
            applySize(anim_.fitControl());
        else
            anim_.fitControl();
    }
    Refresh();
    return loaded;
}

bool ucAniGIF::LoadAnimatedGIF_File(const QString& fileName)
{
    // Waiting frames decode from GifBytes, so they must finish before those bytes are replaced.
    anim_.finishPendingDecode();
    QFile f(fileName);
    if (QFileInfo(fileName).isFile() && f.open(QIODevice::ReadOnly))
        anim_.GifBytes = f.readAll();
    return loadHeld();
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& bytes)
{
    anim_.finishPendingDecode();
    if (!bytes.isEmpty())
        anim_.GifBytes = bytes;
    return loadHeld();
}

void ucAniGIF::setAnimatedGIF(const QByteArray& gifFile)
{
    anim_.finishPendingDecode();
    anim_.GifBytes = gifFile;
    loadHeld();
}

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& remotePath)
{
    if (remotePath.isEmpty())
        return;
    if (remoteRequest_ != 0)
        http_.cancel(remoteRequest_);
    // life_ dies with the control; a callback arriving afterwards finds the pointer expired and
    // does nothing.
    std::weak_ptr<int> alive = life_;
    remoteRequest_ = http_.get(remotePath, [this, alive](const HttpDownload::Result& r) {
        if (alive.expired())
            return;
        remoteRequest_ = 0;
        remoteArrived(r);
    });
    // A non-positive id means no request was started, which is reported as a failure at once.
    if (remoteRequest_ <= 0) {
        remoteRequest_ = 0;
        if (onRemoteLoadFailure)
            onRemoteLoadFailure();
    }
}

void ucAniGIF::remoteArrived(const HttpDownload::Result& r)
{
    const QByteArray& body = r.body;
    // A body cut at the request's cap is no picture either.
    if (!r.ok || !r.complete || body.size() <= 14) {
        if (onRemoteLoadFailure)
            onRemoteLoadFailure();
        return;
    }
    anim_.finishPendingDecode();
    // Cleared before the signature test, so a body that is not a GIF still drops the held bytes.
    anim_.GifBytes.clear();
    const QByteArray sig = body.left(6).toLower();
    if (sig != "gif89a" && sig != "gif87a") {
        if (onRemoteLoadFailure)
            onRemoteLoadFailure();
        return;
    }
    // Little-endian word: bytes 0x40 0x01 give 320. Offsets 6 and 8 are the screen width and
    // height, inside the more than 14 bytes checked above.
    const auto u16 = [&body](int at) { return int(uint8_t(body[at])) | int(uint8_t(body[at + 1])) << 8; };
    const double upp = unitsPerPixel();
    bool cancel = false;
    if (onRemoteLoadComplete)
        onRemoteLoadComplete(std::floor(u16(6) * upp), std::floor(u16(8) * upp), cancel);
    if (cancel)
        return;
    anim_.GifBytes = body;
    loadHeld();
}

} // namespace torvelle::controls

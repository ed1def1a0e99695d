#pragma once
// The user-control kind: a control the program draws itself. It owns a
// drawing surface in pixels with a persistent back buffer (what is drawn
// stays until the surface is cleared, and the window repaints from it) and a
// shape: with a mask picture, the pixels where it holds the mask colour are
// see-through and take no mouse input; without one, the pixels nothing was
// drawn on are. A control that takes its whole rectangle (WholeAreaHits)
// takes the mouse everywhere, see-through pixels included.
#include "ui/Control.h"
#include "ui/Style.h"

#include <QImage>

namespace torvelle::ui {

class UserControl : public Control, public FontProps {
public:
    // A surface of more pixels than this is not made: the control then
    // draws nothing (a hostile picture may ask for any size).
    static constexpr int64_t MaxSurfacePixels = 67'108'864;

    UserControl(Container& parent, QString name, int index = -1)
        : Control(parent, std::move(name), index), FontProps(this) {}
    Kind kind() const override { return Kind::UserControl; }

    // The colour long whose mask-picture pixels are see-through; -1 none.
    qint32 MaskColor = -1;
    bool WholeAreaHits = false;
    qint32 ForeColor = 0;

    // The surface's size in pixels, from the control's size.
    QSize pixelSize() const;
    // The back buffer, kept at the control's pixel size (drawing survives a
    // resize where it still fits); null when the size is empty or too large.
    QImage& surface();
    // The back buffer for a picture drawn anew by the only one who draws on
    // it: at the control's size, starting see-through when its size changed.
    QImage& repaintSurface() { return sized(false); }
    const QImage& buffer() const { return buffer_; }
    // Clears the surface to see-through, or to a colour long.
    void Cls();
    void Cls(qint32 color);
    const QImage& maskPicture() const { return mask_; }
    void setMaskPicture(const QImage& mask);
    // Brings the surface to the screen: the window repaints the control.
    void refreshScreen() { shownChanged(); }
    // What the window shows: the back buffer with the shape applied.
    QImage composed() const;
    // Whether a point in the control's pixels takes mouse input.
    bool takesMouse(int x, int y) const;
    bool hitsAt(double x, double y) const override;

    // The host's notifications: shown or hidden (coming into sight or going
    // out of it: the Visible property, a box around it, its window shown,
    // hidden or minimised), resized (the Width or Height property).
    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void()> onResize;

    void shownChanged() override;
    void copyFrom(const UserControl& o);

protected:
    void seenChanged() override;

private:
    // The back buffer at the control's size; one made anew keeps the old
    // picture when asked to, and otherwise starts see-through.
    QImage& sized(bool keepPicture);
    bool seeThrough(int x, int y) const;
    QImage buffer_;
    QImage mask_;
    QSize lastSize_;
};

} // namespace torvelle::ui

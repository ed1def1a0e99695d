#pragma once
// Mouse and key input into the control model. The widgets feed real input
// through a PointerRouter per form; tests use the same router or the one-shot
// helpers below to click without widgets.
//
// A press goes to the topmost visible, enabled control under the point
// (Container::hitTest), else to the container. While a button is held the
// pressed target keeps the mouse (moves and the release go to it); releasing
// over it raises Click after MouseUp. A press on a list box selects the row
// under it (raising Click) after MouseDown; a press on a list, text or
// picture box, or on a picture or label inside a picture box, gives that box
// the keys; a press on a list box's scroll bar scrolls it in place of
// selecting. The arrow and page keys move the selection of a list box that
// holds the keys.
#include "ui/Form.h"

#include <QPointF>

namespace torvelle::ui {

// The offset in pixels of a control's top-left corner from its form's.
QPointF pixelOrigin(const Control& c);

class PointerRouter {
public:
    explicit PointerRouter(Form& form) : form_(form) {}
    // Coordinates are in the form's units (its ScaleMode).
    Hit mouseDown(double x, double y, int button, int shift = 0);
    Hit mouseMove(double x, double y, int buttons, int shift = 0);
    Hit mouseUp(double x, double y, int button, int shift = 0);
    // The second press of a double click (in place of its mouseDown).
    Hit dblClick(double x, double y, int shift = 0);
    // The control under the pointer when it last moved (for tooltips and
    // pointers), nullptr for the form or nothing.
    Control* hovered() const;

private:
    Hit locate(double x, double y) const;
    Hit relativeTo(Control* c, double x, double y) const;
    bool captureAlive() const { return captured_ && !life_.expired(); }
    Form& form_;
    bool down_ = false;
    bool secondPress_ = false;
    Control* captured_ = nullptr;   // nullptr with down_: the form has the mouse
    std::weak_ptr<int> life_;
    Control* hovered_ = nullptr;
    std::weak_ptr<int> hoveredLife_;
};

// One press and release at a point of a container (its units); returns where
// it landed. mouseDown alone only presses.
Hit click(Container& c, double x, double y, int button = LeftButton, int shift = 0);
Hit mouseDown(Container& c, double x, double y, int button = LeftButton, int shift = 0);
Hit mouseMove(Container& c, double x, double y, int buttons = 0, int shift = 0);
// The mouse wheel turned by notches (up positive) at a point: a list box
// under it scrolls WheelRows rows a notch.
constexpr int WheelRows = 3;
Hit wheel(Container& c, double x, double y, int notches);

// Keys go to the form's handlers first when KeyPreview is set (a handler
// may swallow the key by zeroing it), then to the active control (else to
// the form), then to the text box's own editing.
void keyDown(Form& form, int keyCode, int shift = 0);
void keyUp(Form& form, int keyCode, int shift = 0);
void keyPress(Form& form, int keyAscii);
// Types each character of text as key presses.
void typeText(Form& form, const QString& text);

} // namespace torvelle::ui

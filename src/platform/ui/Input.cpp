/*
 * Turns the widgets' pointer and key input into the control model's events. The free mouseDown,
 * click, wheel and mouseMove hit-test one container per call, while PointerRouter follows a whole
 * press: it captures the control pressed, sends later moves and the release to it in its own
 * units, and raises Click only when the release lands on that control. Keys go through routeKey to
 * the form when KeyPreview is set, then to the active control, and a key still nonzero gets the
 * active text or list box's own handling. Every step after a handler checks a life token, since
 * the handler may destroy the control.
 */
#include "ui/Input.h"

#include <cmath>

namespace torvelle::ui {

QPointF pixelOrigin(const Control& c)
{
    // Sums the Left and Top of each level up to the form, each in pixels by the units of that
    // level's parent: a picture box at Left 300 on a twips form (20 pixels) holding a label at
    // Left 10 in pixel units gives an x of 30.
    QPointF origin;
    for (const Control* cur = &c; cur; cur = cur->parent().asControl()) {
        const double upp = cur->parent().unitsPerPixel();
        origin += QPointF(cur->Left / upp, cur->Top / upp);
    }
    return origin;
}

namespace {

MouseEvents* eventsOf(Container& c, Control* target)
{
    // Events go to the control hit, else to the container when it is itself a control, else to the
    // form.
    if (target)
        return target;
    if (Control* self = c.asControl())
        return self;
    return c.asForm();
}

// The target of a hit on container c: the control hit, else c itself.
Control* targetControl(Container& c, const Hit& hit)
{
    return hit.control ? hit.control : c.asControl();
}

// A press at (x, y) of a list box (its container's units): on the scroll
// bar it scrolls, elsewhere it selects the row under it.
void pressList(ListBox& list, double x, double y)
{
    const double upp = list.parent().unitsPerPixel();
    // The bar is the last ScrollBarWidth pixels of the box: a box 1500 twips wide (100 pixels)
    // sends presses at 84 pixels or more to the bar.
    if (list.hasScrollBar() && x / upp >= list.Width / upp - ListBox::ScrollBarWidth) {
        list.pressScrollBar(y / upp);
        return;
    }
    // With topIndex 3, a press 40 pixels down and 16-pixel lines gives row 3 + 2 = 5; a row past
    // the last item selects nothing.
    const int row = list.topIndex() + int(std::floor(y / upp / lineHeight(list)));
    if (row >= 0 && row < list.ListCount())
        list.setListIndex(row);
}

// The control a press gives the keys to: a list, text or picture box
// itself; a picture or label inside a picture box gives them to the box.
Control* keyTaker(Control& target)
{
    switch (target.kind()) {
    case Kind::ListBox:
    case Kind::TextBox:
    case Kind::PictureBox:
        return &target;
    case Kind::Image:
    case Kind::Label: {
        Control* box = target.parent().asControl();
        return box && box->kind() == Kind::PictureBox ? box : nullptr;
    }
    default:
        return nullptr;
    }
}

// MouseDown, then what the control itself does with a press.
void press(MouseEvents* events, Control* target, const Hit& hit, int button, int shift)
{
    // Taken before any handler runs, so each later step can stop when a handler has destroyed the
    // target.
    std::weak_ptr<int> life = target ? target->lifeToken() : std::weak_ptr<int>();
    if (events && events->onMouseDown)
        events->onMouseDown(button, shift, hit.x, hit.y);
    if (!target || life.expired())
        return;
    target->afterMouseDown(button, shift, hit.x, hit.y);
    if (life.expired())
        return;
    // Only the left button selects a row; focus moves last, after MouseDown, the control's own
    // handling and the selection.
    if (target->kind() == Kind::ListBox && button == LeftButton)
        pressList(static_cast<ListBox&>(*target), hit.x, hit.y);
    if (life.expired())
        return;
    if (Control* keys = keyTaker(*target))
        keys->SetFocus();
}

void release(MouseEvents* events, Control* target, const Hit& hit, int button, int shift, bool over)
{
    std::weak_ptr<int> life = target ? target->lifeToken() : std::weak_ptr<int>();
    if (events && events->onMouseUp)
        events->onMouseUp(button, shift, hit.x, hit.y);
    if (target && life.expired())
        return;
    const bool listBox = target && target->kind() == Kind::ListBox;
    // A press on the form itself has no target, so this check is skipped and the form's Click may
    // run.
    if (target && !target->clickOnRelease())
        return;
    // A list box raises no Click here: its Click comes from setListIndex when the press selected a
    // new row.
    if (over && !listBox && button == LeftButton && events && events->onClick)
        events->onClick();
}

// MouseMove, then what the control itself does with a move.
void moved(MouseEvents* events, const Hit& hit, int buttons, int shift)
{
    std::weak_ptr<int> life = hit.control ? hit.control->lifeToken() : std::weak_ptr<int>();
    if (events && events->onMouseMove)
        events->onMouseMove(buttons, shift, hit.x, hit.y);
    if (hit.control && !life.expired())
        hit.control->afterMouseMove(buttons, shift, hit.x, hit.y);
}

} // namespace

Hit PointerRouter::locate(double x, double y) const { return form_.hitTest(x, y); }

Hit PointerRouter::relativeTo(Control* c, double x, double y) const
{
    // Form units to pixels, minus the control's pixel origin, then into the control's units: a
    // container's own scale, else its parent's. Form in twips, x 3000 (200 pixels), origin 50
    // pixels, parent in twips: 2250.
    const double formUpp = form_.unitsPerPixel();
    if (!c)
        return {nullptr, x, y};
    const QPointF o = pixelOrigin(*c);
    const double upp = c->asContainer() ? c->asContainer()->unitsPerPixel() : c->parent().unitsPerPixel();
    return {c, (x / formUpp - o.x()) * upp, (y / formUpp - o.y()) * upp};
}

Hit PointerRouter::mouseDown(double x, double y, int button, int shift)
{
    const Hit hit = locate(x, y);
    down_ = true;
    captured_ = hit.control;
    life_ = captured_ ? captured_->lifeToken() : std::weak_ptr<int>();
    press(eventsOf(form_, hit.control), hit.control, hit, button, shift);
    return hit;
}

Hit PointerRouter::mouseMove(double x, double y, int buttons, int shift)
{
    const Hit under = locate(x, y);
    // Tracks what lies under the pointer whatever the capture, for hovered().
    hovered_ = under.control;
    hoveredLife_ = hovered_ ? hovered_->lifeToken() : std::weak_ptr<int>();
    Hit hit = under;
    // During a press, moves go to the captured control in its units even outside it; a captured
    // control that died ends the event with an empty hit.
    if (down_) {
        if (captured_ && !captureAlive())
            return {};
        hit = relativeTo(captured_, x, y);
    }
    MouseEvents* events = eventsOf(form_, hit.control);
    moved(events, hit, buttons, shift);
    return hit;
}

Hit PointerRouter::mouseUp(double x, double y, int button, int shift)
{
    // A release with no press before it raises nothing.
    if (!down_)
        return {};
    down_ = false;
    if (captured_ && !captureAlive())
        return {};
    const Hit hit = relativeTo(captured_, x, y);
    // Click needs the release over the control pressed, and not the release of a double click's
    // second press.
    const bool over = locate(x, y).control == captured_ && !secondPress_;
    secondPress_ = false;
    release(eventsOf(form_, captured_), captured_, hit, button, shift, over);
    return hit;
}

Hit PointerRouter::dblClick(double x, double y, int shift)
{
    // The second press of a double click: DblClick in place of MouseDown,
    // and its release raises MouseUp without a second Click.
    const Hit hit = locate(x, y);
    // Captures as mouseDown does but runs none of its press actions: no MouseDown, no row
    // selection and no focus change.
    down_ = true;
    captured_ = hit.control;
    life_ = captured_ ? captured_->lifeToken() : std::weak_ptr<int>();
    secondPress_ = true;
    MouseEvents* events = eventsOf(form_, hit.control);
    if (events && events->onDblClick)
        events->onDblClick();
    return hit;
}

Control* PointerRouter::hovered() const { return hoveredLife_.expired() ? nullptr : hovered_; }

Hit mouseDown(Container& c, double x, double y, int button, int shift)
{
    const Hit hit = c.hitTest(x, y);
    press(eventsOf(c, hit.control), targetControl(c, hit), hit, button, shift);
    return hit;
}

Hit click(Container& c, double x, double y, int button, int shift)
{
    const Hit hit = c.hitTest(x, y);
    Control* target = targetControl(c, hit);
    std::weak_ptr<int> life = target ? target->lifeToken() : std::weak_ptr<int>();
    press(eventsOf(c, hit.control), target, hit, button, shift);
    // The release is skipped when the press destroyed the target; over is always true since both
    // happen at the same point.
    if (target && life.expired())
        return hit;
    release(eventsOf(c, hit.control), target, hit, button, shift, true);
    return hit;
}

Hit wheel(Container& c, double x, double y, int notches)
{
    const Hit hit = c.hitTest(x, y);
    if (hit.control && hit.control->kind() == Kind::ListBox) {
        auto& list = static_cast<ListBox&>(*hit.control);
        // A positive notch count scrolls up by WheelRows rows per notch.
        list.setTopIndex(list.topIndex() - WheelRows * notches);
    }
    return hit;
}

Hit mouseMove(Container& c, double x, double y, int buttons, int shift)
{
    const Hit hit = c.hitTest(x, y);
    MouseEvents* events = eventsOf(c, hit.control);
    moved(events, hit, buttons, shift);
    return hit;
}

namespace {

template <class Fn>
void routeKey(Form& form, int& code, Fn handlerOf)
{
    // The form's preview handler may set code to 0 to swallow the key before the control sees it.
    if (form.KeyPreview && handlerOf(static_cast<KeyEvents&>(form)))
        handlerOf(static_cast<KeyEvents&>(form))(code);
    if (code == 0)
        return;
    KeyEvents* target = form.ActiveControl ? static_cast<KeyEvents*>(form.ActiveControl)
                                           : static_cast<KeyEvents*>(&form);
    // With no active control the form is the target, and a form that previewed the key must not
    // get it twice.
    if (target == static_cast<KeyEvents*>(&form) && form.KeyPreview)
        return;   // the form has had it
    if (handlerOf(*target))
        handlerOf(*target)(code);
}

TextBox* activeTextBox(Form& form)
{
    Control* c = form.ActiveControl;
    return c && c->kind() == Kind::TextBox ? static_cast<TextBox*>(c) : nullptr;
}

ListBox* activeListBox(Form& form)
{
    Control* c = form.ActiveControl;
    return c && c->kind() == Kind::ListBox ? static_cast<ListBox*>(c) : nullptr;
}

} // namespace

void keyDown(Form& form, int keyCode, int shift)
{
    routeKey(form, keyCode, [shift](KeyEvents& k) -> std::function<void(int&)> {
        if (!k.onKeyDown)
            return {};
        // k refers to the form or the active control, which outlive this call.
        return [&k, shift](int& code) { k.onKeyDown(code, shift); };
    });
    // A key a handler set to 0 gets no default handling.
    if (keyCode == 0)
        return;
    if (TextBox* box = activeTextBox(form))
        box->typeKey(keyCode);
    else if (ListBox* list = activeListBox(form))
        list->navigateKey(keyCode);
}

void keyUp(Form& form, int keyCode, int shift)
{
    routeKey(form, keyCode, [shift](KeyEvents& k) -> std::function<void(int&)> {
        if (!k.onKeyUp)
            return {};
        return [&k, shift](int& code) { k.onKeyUp(code, shift); };
    });
}

void keyPress(Form& form, int keyAscii)
{
    routeKey(form, keyAscii, [](KeyEvents& k) -> std::function<void(int&)> { return k.onKeyPress; });
    if (keyAscii != 0)
        if (TextBox* box = activeTextBox(form))
            box->typeChar(keyAscii);
}

void typeText(Form& form, const QString& text)
{
    // Each UTF-16 unit is one KeyPress, so a character outside the basic plane arrives as two.
    for (QChar ch : text)
        keyPress(form, ch.unicode());
}

} // namespace torvelle::ui

#pragma once
// The base of every control and of every container (forms and picture boxes).
// See Controls.h for the conventions of the control model.
#include "ui/Shown.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace torvelle::ui {

class Container;
class Form;

// Mouse buttons and shift bits as the mouse handlers receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftBits { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Coordinate units of a container (its ScaleMode).
enum ScaleModes { ScaleTwips = 1, ScalePixels = 3 };

// The mouse handlers of a control or a form. Coordinates are relative to the
// control's top-left corner, in the units of the container it lies in (for a
// container: in its own units).
struct MouseEvents {
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
};

// The key handlers: a handler may set the code to 0 to swallow the key.
struct KeyEvents {
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;
};

enum class Kind { Image, Label, PictureBox, ListBox, TextBox, RichTextBox, WebBrowser, UserControl };

class Control : public MouseEvents, public KeyEvents, public ShownOwner {
public:
    // Registers with its container, on top of the z-order of its class.
    Control(Container& parent, QString name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual Kind kind() const = 0;
    // Windowed controls always lie above the windowless ones of their container.
    bool windowed() const { return kind() != Kind::Image && kind() != Kind::Label; }
    // The container this control is (PictureBox), else nullptr.
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }

    const QString& name() const { return name_; }
    int index() const { return index_; }   // −1 when not in a control array
    Container& parent() const { return *parent_; }
    bool orphaned() const { return parent_ == nullptr; }
    Form* form() const;

    // Place and size in the container's units; fractions are kept exactly.
    Shown<double> Left{this}, Top{this}, Width{this}, Height{this};
    Shown<bool> Visible{this, true};
    bool Enabled = true;
    QString Tag;
    QString ToolTipText;
    int MousePointer = 0;   // 0 default, 99 the control's own pointer, else a system pointer

    void Move(double left);
    void Move(double left, double top);
    void Move(double left, double top, double width);
    void Move(double left, double top, double width, double height);
    // 0: to the front of its class in its container; 1: to the back.
    void ZOrder(int position = 0);
    // Puts this control right above another of the same container.
    void placeAbove(const Control& other);
    // Makes this control the one that receives the keys of its form.
    void SetFocus();

    bool contains(double x, double y) const
    {
        return x >= Left && y >= Top && x < Left + Width && y < Top + Height;
    }
    // Whether the point (relative to the control, container units) takes
    // mouse input: see-through parts of a shaped control do not.
    virtual bool hitsAt(double /*x*/, double /*y*/) const { return true; }
    // What the control itself does after its MouseDown and MouseMove
    // handlers ran, and whether a release over it raises Click.
    virtual void afterMouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void afterMouseMove(int /*buttons*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual bool clickOnRelease() const { return true; }
    // Alive while the control exists: lets input routing hold a control
    // across events without dangling when it is unloaded.
    std::weak_ptr<int> lifeToken() const { return life_; }

    // Marks where the control was and where it is now as needing a repaint
    // on its form.
    void shownChanged() override;

    // Whether the control can be seen: it and every box around it are
    // visible, and its window is shown and not minimised.
    bool seen() const { return seen_; }
    // The pixels of its window the control draws on, with a pixel around
    // for edges that fall between pixels, cut to the boxes around it;
    // empty when it or a box around it is hidden.
    QRect windowArea() const;

protected:
    // The properties a created array element takes from the lowest element.
    void copyCommon(const Control& o);
    // A Move with a new size is under way: its sides are not yet all set.
    bool moving() const { return moving_; }
    // The rectangle drawn on, in the container's units.
    virtual QRectF drawnRect() const { return {Left, Top, Width, Height}; }
    // The control came into sight or went out of it (seen() tells which).
    virtual void seenChanged() {}

private:
    friend class Container;
    friend class Form;
    // Takes whether it can be seen; true when that changed.
    bool updateSeen();
    // A box around the control moved, came or went: the control takes its
    // new area and whether it is seen, and so do the controls inside it.
    void followBox();
    Container* parent_;
    QString name_;
    int index_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool moving_ = false;
    bool seen_ = false;
    QRect area_;   // the window area at the last change
};

// Where a point lands: the control that takes it (nullptr: the container on
// which the search started) and the point relative to that target.
struct Hit {
    Control* control = nullptr;
    double x = 0, y = 0;
};

class Container {
public:
    Container() = default;
    // Controls still inside (declared before their container) are let go, so
    // that they can be destroyed afterwards in any order.
    virtual ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    int ScaleMode = ScaleTwips;
    double unitsPerPixel() const { return ScaleMode == ScalePixels ? 1.0 : 15.0; }

    // The controls in z-order, bottom first, both classes mixed.
    const std::vector<Control*>& controls() const { return children_; }
    // The drawing order: windowless controls bottom to top, then windowed ones.
    std::vector<Control*> paintOrder() const;
    // The topmost visible, enabled control under (x, y) (this container's
    // units), searching nested picture boxes; the container itself when none.
    Hit hitTest(double x, double y) const;
    // The control itself when this container is a picture box.
    virtual Control* asControl() { return nullptr; }
    virtual const Control* asControl() const { return nullptr; }
    virtual Form* asForm() { return nullptr; }
    Form* form();
    // Whether the controls inside can be seen, as far as the container goes.
    virtual bool showsControls() const = 0;

protected:
    // The container moved, came or went: the controls inside follow it.
    void followedBy();

private:
    friend class Control;
    void add(Control* c) { children_.push_back(c); }
    void remove(Control* c);
    // The z-order moves return false when the control already stood there.
    bool raise(Control* c);
    bool lower(Control* c);
    bool insertAbove(Control* c, const Control* anchor);
    std::vector<Control*> children_;
};

} // namespace torvelle::ui

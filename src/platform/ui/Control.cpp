/*
 * Keeps the control tree: each Control registers with its Container when built and leaves it when
 * destroyed, and each container keeps its children in a vector in z-order, bottom first. Every
 * visible change goes through shownChanged. It computes the control's window area by walking up
 * through the enclosing picture boxes, marks the old and new areas dirty on the form, and lets
 * nested controls follow through followedBy and followBox. hitTest walks the paint order from the
 * top, recursing into picture boxes with rescaled coordinates.
 */
#include "ui/Control.h"

#include "ui/Controls.h"
#include "ui/Form.h"

#include <algorithm>

namespace torvelle::ui {

namespace {

// A rectangle of a container's units in its pixels.
QRectF inPixels(const QRectF& units, const Container& c)
{
    // In twips (15 units a pixel), a Left of 300 is pixel 20.
    const double upp = c.unitsPerPixel();
    return {units.x() / upp, units.y() / upp, units.width() / upp, units.height() / upp};
}

} // namespace

Control::Control(Container& parent, QString name, int index)
    : parent_(&parent), name_(std::move(name)), index_(index)
{
    parent_->add(this);
    // Takes the first window area and seen state at once; this is a no-op until the container
    // reaches a form.
    shownChanged();
}

Control::~Control()
{
    // A control whose container was destroyed first has neither a form nor a container to tell.
    if (!parent_)
        return;
    if (Form* f = form()) {
        f->forgetControl(this);
        f->markDirty(area_);
    }
    parent_->remove(this);
}

Form* Control::form() const { return parent_ ? parent_->form() : nullptr; }

QRect Control::windowArea() const
{
    if (!parent_ || !Visible)
        return {};
    QRectF r = inPixels(drawnRect(), *parent_);
    // Each enclosing picture box moves the rectangle into its own parent's pixels and clips it.
    // The walk ends at the form, whose asControl is null.
    for (const Container* c = parent_; const Control* box = c->asControl(); c = box->parent_) {
        if (!box->parent_ || !box->Visible)
            return {};
        const QRectF boxRect = inPixels(QRectF(box->Left, box->Top, box->Width, box->Height), *box->parent_);
        r = r.translated(boxRect.topLeft()) & boxRect;
    }
    if (r.isEmpty())
        return {};
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Control::shownChanged()
{
    Form* f = form();
    if (!f)
        return;
    const QRect now = windowArea();
    const bool moved = now != area_;
    // Both the old and the new area are marked, so a move repaints where the control left. A
    // control that stays hidden has two empty areas and marks nothing.
    if (moved || !now.isEmpty())
        f->markDirty(QRegion(area_).united(now));
    area_ = now;
    const bool seenChanged = updateSeen();
    // Nested controls re-follow only when this box's area or its visibility actually changed.
    if (Container* box = asContainer(); box && (moved || seenChanged))
        box->followedBy();
}

bool Control::updateSeen()
{
    const bool now = parent_ && Visible && parent_->showsControls();
    if (now == seen_)
        return false;
    seen_ = now;
    seenChanged();
    return true;
}

void Control::followBox()
{
    area_ = windowArea();
    updateSeen();
    if (Container* box = asContainer())
        box->followedBy();
}

void Control::Move(double left) { Left = left; }
void Control::Move(double left, double top) { Left = left; Top = top; }
void Control::Move(double left, double top, double width)
{
    Move(left, top);
    Width = width;
}
void Control::Move(double left, double top, double width, double height)
{
    // One resize, as the host reports it, rather than one per side.
    moving_ = true;
    Move(left, top, width);
    Height = height;
    moving_ = false;
    shownChanged();
}

void Control::ZOrder(int position)
{
    // Any position other than 0 lowers. A repaint happens only when the order really changed.
    if (position == 0 ? parent_->raise(this) : parent_->lower(this))
        shownChanged();
}

void Control::placeAbove(const Control& other)
{
    // Nothing happens for a control of another container or for the control itself.
    if (&other.parent() == parent_ && &other != this && parent_->insertAbove(this, &other))
        shownChanged();
}

void Control::SetFocus()
{
    if (Form* f = form())
        f->ActiveControl = this;
}

void Control::copyCommon(const Control& o)
{
    Left = o.Left;
    Top = o.Top;
    Width = o.Width;
    Height = o.Height;
    Enabled = o.Enabled;
    Tag = o.Tag;
    ToolTipText = o.ToolTipText;
    MousePointer = o.MousePointer;
}

Container::~Container()
{
    // Children that outlive the container are left orphaned, so their destructors skip it.
    for (Control* c : children_)
        c->parent_ = nullptr;
}

void Container::remove(Control* c)
{
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

bool Container::raise(Control* c)
{
    // The control is always in the vector, so back() is safe. When it is already on top, the
    // result is false and nothing repaints.
    if (children_.back() == c)
        return false;
    remove(c);
    children_.push_back(c);
    return true;
}

bool Container::lower(Control* c)
{
    if (children_.front() == c)
        return false;
    remove(c);
    children_.insert(children_.begin(), c);
    return true;
}

bool Container::insertAbove(Control* c, const Control* anchor)
{
    auto at = std::find(children_.begin(), children_.end(), anchor);
    // The control already sits right above the anchor.
    if (at != children_.end() && at + 1 != children_.end() && at[1] == c)
        return false;
    remove(c);
    auto it = std::find(children_.begin(), children_.end(), anchor);
    // A missing anchor puts the control on top.
    children_.insert(it == children_.end() ? it : it + 1, c);
    return true;
}

std::vector<Control*> Container::paintOrder() const
{
    std::vector<Control*> order;
    order.reserve(children_.size());
    // Two passes that each keep z-order, so every windowed control draws above every windowless
    // one.
    for (bool windowed : {false, true})
        for (Control* c : children_)
            if (c->windowed() == windowed)
                order.push_back(c);
    return order;
}

Hit Container::hitTest(double x, double y) const
{
    const std::vector<Control*> order = paintOrder();
    // Reverse paint order tests the topmost control first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible || !c->Enabled || !c->contains(x, y) || !c->hitsAt(x - c->Left, y - c->Top))
            continue;
        if (Container* inner = c->asContainer()) {
            // The point is taken relative to the box corner, then turned into the box's units. For
            // example, from a twips form into a pixel box the scale is 1/15, so 300 twips become
            // 20.
            const double scale = inner->unitsPerPixel() / unitsPerPixel();
            Hit hit = inner->hitTest((x - c->Left) * scale, (y - c->Top) * scale);
            // A point on the box with no child under it lands on the box itself, in its own units.
            if (!hit.control)
                hit.control = c;
            return hit;
        }
        return {c, x - c->Left, y - c->Top};
    }
    return {nullptr, x, y};
}

void Container::followedBy()
{
    // A control coming into sight may add or remove controls: walk a copy,
    // skipping those gone meanwhile.
    const std::vector<Control*> inside = children_;
    for (Control* c : inside)
        if (std::find(children_.begin(), children_.end(), c) != children_.end())
            c->followBox();
}

Form* Container::form()
{
    // Climbs through picture-box controls to the form; an orphaned box gives null.
    if (Form* f = asForm())
        return f;
    Control* self = asControl();
    return self ? self->form() : nullptr;
}

} // namespace torvelle::ui

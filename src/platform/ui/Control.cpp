#include "ui/Control.h"

#include "ui/Form.h"

#include <algorithm>

namespace torvelle::ui {

Control::Control(Container& parent, QString name, int index)
    : parent_(&parent), name_(std::move(name)), index_(index)
{
    parent_->add(this);
    shownChanged();
}

Control::~Control()
{
    if (!parent_)
        return;
    if (Form* f = form()) {
        f->forgetControl(this);
        f->markDirty();
    }
    parent_->remove(this);
}

Form* Control::form() const { return parent_ ? parent_->form() : nullptr; }

void Control::shownChanged()
{
    if (Form* f = form())
        f->markDirty();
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
    if (position == 0 ? parent_->raise(this) : parent_->lower(this))
        shownChanged();
}

void Control::placeAbove(const Control& other)
{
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
    for (Control* c : children_)
        c->parent_ = nullptr;
}

void Container::remove(Control* c)
{
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

bool Container::raise(Control* c)
{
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
    if (at != children_.end() && at + 1 != children_.end() && at[1] == c)
        return false;
    remove(c);
    auto it = std::find(children_.begin(), children_.end(), anchor);
    children_.insert(it == children_.end() ? it : it + 1, c);
    return true;
}

std::vector<Control*> Container::paintOrder() const
{
    std::vector<Control*> order;
    order.reserve(children_.size());
    for (bool windowed : {false, true})
        for (Control* c : children_)
            if (c->windowed() == windowed)
                order.push_back(c);
    return order;
}

Hit Container::hitTest(double x, double y) const
{
    const std::vector<Control*> order = paintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible || !c->Enabled || !c->contains(x, y) || !c->hitsAt(x - c->Left, y - c->Top))
            continue;
        if (Container* inner = c->asContainer()) {
            const double scale = inner->unitsPerPixel() / unitsPerPixel();
            Hit hit = inner->hitTest((x - c->Left) * scale, (y - c->Top) * scale);
            if (!hit.control)
                hit.control = c;
            return hit;
        }
        return {c, x - c->Left, y - c->Top};
    }
    return {nullptr, x, y};
}

Form* Container::form()
{
    if (Form* f = asForm())
        return f;
    Control* self = asControl();
    return self ? self->form() : nullptr;
}

} // namespace torvelle::ui

/*
 * Keeps every live form in one process-wide list and tells a single observer, set by setObserver,
 * when a form is destroyed, changed, sent to the front or back, or asked to move with the pointer.
 * The dirty mark is set by either markDirty and cleared by takeDirty; the observer hears
 * formChanged only for the first mark in between. A whole-window mark overrides any partial area.
 * load, Show and Unload switch the loaded state, and loads_ counts loads so that stillLoaded can
 * tell a reload from the load a handler began in.
 */
#include "ui/Form.h"

#include <algorithm>
#include <stdexcept>

namespace torvelle::ui {

namespace {
std::vector<Form*>& registry()
{
    static std::vector<Form*> forms;
    return forms;
}
FormObserver* g_observer = nullptr;
} // namespace

Form::Form(QString name) : name_(std::move(name))
{
    registry().push_back(this);
    markDirty();   // not painted yet
}

Form::~Form()
{
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (g_observer)
        g_observer->formDestroyed(*this);
}

const std::vector<Form*>& Form::all() { return registry(); }

void Form::setObserver(FormObserver* observer) { g_observer = observer; }

void Form::markDirty()
{
    // The whole window covers any area collected so far, so that area is dropped.
    wholeDirty_ = true;
    dirtyArea_ = QRegion();
    if (dirty_)
        return;
    dirty_ = true;
    if (g_observer)
        g_observer->formChanged(*this);
}

void Form::markDirty(const QRegion& area)
{
    if (area.isEmpty())
        return;
    // Once the whole window is marked, further areas are not collected; dirtyRegion reports the
    // whole client rectangle instead.
    if (!wholeDirty_)
        dirtyArea_ += area;
    if (dirty_)
        return;
    dirty_ = true;
    if (g_observer)
        g_observer->formChanged(*this);
}

QRegion Form::dirtyRegion() const
{
    if (wholeDirty_)
        return QRect(0, 0, qRound(Width / 15.0), qRound(Height / 15.0));
    return dirtyArea_;
}

bool Form::takeDirty()
{
    wholeDirty_ = false;
    dirtyArea_ = QRegion();
    return std::exchange(dirty_, false);
}

void Form::shownChanged()
{
    markDirty();
    // Only a flip of seen_ calls followedBy; other shown changes stop after the repaint mark.
    const bool seen = Visible && WindowState != StateMinimized;
    if (seen == seen_)
        return;
    seen_ = seen;
    followedBy();
}

void Form::Move(double left, double top)
{
    Left = left;
    Top = top;
}

void Form::Move(double left, double top, double width, double height)
{
    Move(left, top);
    Width = width;
    Height = height;
}

void Form::setWindowState(int state)
{
    // Raises Resize only for a real change, so setting the same state twice raises nothing.
    if (WindowState == state)
        return;
    WindowState = state;
    if (onResize)
        onResize();
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // Grows on every load, so a handler holding the number from before an unload and reload gets
    // false from stillLoaded.
    ++loads_;
    if (onLoad)
        onLoad();
}

void Form::Show(int modal, Form* owner)
{
    if (modal != 0)
        throw std::logic_error("modal windows are not supported: " + name_.toStdString());
    load();
    owner_ = owner;
    Visible = true;
}

bool Form::Unload()
{
    if (!loaded_)
        return true;
    int cancel = 0;
    if (onUnload)
        onUnload(cancel);
    // A handler that set cancel leaves the form loaded, visible and unchanged.
    if (cancel != 0)
        return false;
    Visible = false;
    loaded_ = false;
    // A reloaded form starts with no control taking keys.
    ActiveControl = nullptr;
    owner_ = nullptr;
    return true;
}

void Form::ZOrder(int position)
{
    if (g_observer)
        g_observer->formZOrder(*this, position);
}

void Form::StartSystemMove()
{
    if (g_observer)
        g_observer->formSystemMove(*this);
}

void Form::forgetControl(Control* c)
{
    if (ActiveControl == c)
        ActiveControl = nullptr;
}

} // namespace torvelle::ui

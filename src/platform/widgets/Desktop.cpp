/*
 * Shows ui::Form models as native windows. As the forms' observer, the desktop gets change,
 * z-order, move and destroy events. Changes are gathered into one queued syncViews, which creates
 * views for forms that become visible and passes dirty regions and visibility on to them. The
 * desktop owns the views it creates; a destroyed form's view is detached and deleted later.
 */
#include "widgets/Desktop.h"

#include <QWindow>

namespace torvelle::widgets {

namespace {
Desktop* g_current = nullptr;

Qt::WindowFlags windowFlagsOf(const ui::Form& form)
{
    const Qt::WindowFlags onTop = form.TopMost ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
    // Passive forms are frameless tool windows that take no focus and skip the window manager.
    if (form.Passive)
        return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
               | Qt::X11BypassWindowManagerHint | onTop;
    return Qt::Window | Qt::FramelessWindowHint | onTop;
}
} // namespace

Desktop::Desktop()
{
    ui::Form::setObserver(this);
    // Current is the last desktop made; a destructor clears it only if it still points to that
    // desktop.
    g_current = this;
    // Forms made before the desktop are shown at its first sync.
    queueSync();
}

Desktop::~Desktop()
{
    ui::Form::setObserver(nullptr);
    if (g_current == this)
        g_current = nullptr;
    for (auto& [form, view] : views_)
        delete view;
}

Desktop* Desktop::current() { return g_current; }

FormView* Desktop::viewOf(const ui::Form& form) const
{
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second;
}

void Desktop::syncViews()
{
    syncQueued_ = false;
    for (ui::Form* form : ui::Form::all()) {
        // The region is read before the dirty flag is taken.
        const QRegion region = form->dirtyRegion();
        const bool changed = form->takeDirty();
        FormView* view = viewOf(*form);
        if (!view && form->Visible) {
            view = new FormView(*form);
            view->setWindowFlags(windowFlagsOf(*form));
            if (form->Passive) {
                view->setAttribute(Qt::WA_ShowWithoutActivating);
                view->setFocusPolicy(Qt::NoFocus);
            }
            views_[form] = view;
            keepAboveOwner(*form, *view);
        }
        if (!view)
            continue;
        if (changed)
            view->showChanges(region);
        // The view reads the model before it is shown or hidden.
        if (view->isVisible() != form->Visible) {
            view->syncFromModel();
            view->setVisible(form->Visible);
        }
    }
}

// A form shown with an owner floats above the owner's window.
void Desktop::keepAboveOwner(const ui::Form& form, FormView& view)
{
    FormView* ownerView = form.owner() ? viewOf(*form.owner()) : nullptr;
    if (!ownerView)
        return;
    // winId() makes the native windows exist, so both windowHandle() calls can return a window to
    // link.
    view.winId();
    ownerView->winId();
    if (view.windowHandle() && ownerView->windowHandle())
        view.windowHandle()->setTransientParent(ownerView->windowHandle());
}

void Desktop::paintNow()
{
    syncViews();
    for (auto& [form, view] : views_)
        view->paintIfStale();
}

void Desktop::formDestroyed(ui::Form& form)
{
    auto it = views_.find(&form);
    if (it == views_.end())
        return;
    // The view may be inside one of its own event handlers right now.
    it->second->detach();
    it->second->hide();
    it->second->deleteLater();
    views_.erase(it);
}

void Desktop::formZOrder(ui::Form& form, int position)
{
    // Position 0 raises the view; any other value lowers it.
    if (FormView* view = viewOf(form))
        position == 0 ? view->raise() : view->lower();
}

void Desktop::formChanged(ui::Form&) { queueSync(); }

void Desktop::formSystemMove(ui::Form& form)
{
    if (FormView* view = viewOf(form))
        view->startSystemMove();
}

void Desktop::queueSync()
{
    // Many changes within one pass of the event loop lead to a single syncViews.
    if (syncQueued_)
        return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(this, &Desktop::syncViews, Qt::QueuedConnection);
}

} // namespace torvelle::widgets

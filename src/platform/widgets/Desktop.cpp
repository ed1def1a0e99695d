#include "widgets/Desktop.h"

namespace torvelle::widgets {

Desktop::Desktop()
{
    ui::Form::setObserver(this);
    tick_.setInterval(50);
    connect(&tick_, &QTimer::timeout, this, &Desktop::syncViews);
    tick_.start();
}

Desktop::~Desktop()
{
    ui::Form::setObserver(nullptr);
    for (auto& [form, view] : views_)
        delete view;
}

FormView* Desktop::viewOf(const ui::Form& form) const
{
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second;
}

void Desktop::syncViews()
{
    for (ui::Form* form : ui::Form::all()) {
        FormView* view = viewOf(*form);
        if (!view && form->Visible) {
            view = new FormView(*form);
            view->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            views_[form] = view;
        }
        if (view && view->isVisible() != form->Visible) {
            view->syncFromModel();
            view->setVisible(form->Visible);
        }
    }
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
    if (FormView* view = viewOf(form))
        position == 0 ? view->raise() : view->lower();
}

} // namespace torvelle::widgets

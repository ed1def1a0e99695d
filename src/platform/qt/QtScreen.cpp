#include "qt/QtScreen.h"

#include "widgets/Desktop.h"

#include <QWindow>

#include <QGuiApplication>
#include <QScreen>

namespace torvelle {

namespace {
QSize primarySize()
{
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    return screen ? screen->size() : QSize(1024, 768);
}
} // namespace

int QtScreen::widthPx() const { return primarySize().width(); }
int QtScreen::heightPx() const { return primarySize().height(); }

void QtScreen::startSystemMove(ui::Form& form)
{
    widgets::Desktop* desktop = widgets::Desktop::current();
    widgets::FormView* view = desktop ? desktop->viewOf(form) : nullptr;
    if (view && view->windowHandle())
        view->windowHandle()->startSystemMove();
}

} // namespace torvelle

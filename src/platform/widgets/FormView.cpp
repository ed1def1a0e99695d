/*
 * Shows one model form in a QWidget and carries input back to it. syncFromModel and syncLook copy
 * place, size, title, state, outline, opacity and stacking from the form, turning the form's units
 * into pixels by dividing by 15. showChanges does that and then asks Qt to repaint a region, which
 * paintEvent draws through paintForm. Mouse events go to the PointerRouter in form units, and keys
 * and the wheel go to the ui input functions. Moves, state changes and close requests from the
 * window system are written back into the form; once detach has cleared form_, input is ignored
 * and the view paints black.
 */
#include "widgets/FormView.h"

#include "widgets/Paint.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

namespace torvelle::widgets {

FormView::FormView(ui::Form& form, QWidget* parent) : QWidget(parent), form_(&form), router_(form)
{
    // Qt skips erasing the background, so paintEvent must cover the whole widget, which it does
    // with the form or with black.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Tracking delivers moves with no button held, which the router and updateCursor need for
    // hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    syncFromModel();
}

void FormView::detach()
{
    form_ = nullptr;
}

void FormView::showChanges(const QRegion& changed)
{
    syncFromModel();
    // Set before update so that paintIfStale can force the paint Qt has only queued; paintEvent
    // clears it.
    stale_ = true;
    update(changed);
}

void FormView::paintIfStale()
{
    if (stale_ && isVisible())
        repaint();
}

void FormView::syncFromModel()
{
    if (!form_)
        return;
    // The form's units over 15 give pixels: Left 1500 becomes x 100, and 1507 also rounds to 100.
    const QRect place(qRound(form_->Left / 15.0), qRound(form_->Top / 15.0),
                      qRound(form_->Width / 15.0), qRound(form_->Height / 15.0));
    // Position and window state are applied only to a top-level window; a child view keeps the
    // place its parent gives it.
    if (isWindow() && pos() != place.topLeft())
        move(place.topLeft());
    if (size() != place.size())
        resize(place.size());
    if (windowTitle() != form_->Caption)
        setWindowTitle(form_->Caption);
    const Qt::WindowStates state = form_->WindowState == ui::StateMinimized   ? Qt::WindowMinimized
                                   : form_->WindowState == ui::StateMaximized ? Qt::WindowMaximized
                                                                              : Qt::WindowNoState;
    if (isWindow() && windowState() != state)
        setWindowState(state);
    syncLook();
}

// The window's outline, transparency and stacking follow the form.
void FormView::syncLook()
{
    if (!isWindow())
        return;
    // An empty shape clears the mask so that the whole rectangle shows.
    const QRegion shape = form_->Shape;
    if (mask() != shape)
        shape.isEmpty() ? clearMask() : setMask(shape);
    // Opacity is clamped to 0..255 and scaled, so 128 gives about 0.502; adding 1.0 to both sides
    // keeps qFuzzyCompare usable when the opacity is 0.
    const double opacity = qBound(0, int(form_->Opacity), 255) / 255.0;
    if (!qFuzzyCompare(windowOpacity() + 1.0, opacity + 1.0))
        setWindowOpacity(opacity);
    const bool onTop = form_->TopMost;
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != onTop) {
        // Changing a window flag hides a visible window in Qt, so a view that was shown is shown
        // again.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown)
            show();
    }
}

void FormView::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (!form_ || !isWindow() || e->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates s = windowState();
    // Minimized is tested first, so a window reported as both minimized and maximized counts as
    // minimized.
    form_->setWindowState(s & Qt::WindowMinimized   ? ui::StateMinimized
                          : s & Qt::WindowMaximized ? ui::StateMaximized
                                                    : ui::StateNormal);
}

void FormView::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (!form_ || !isWindow())
        return;
    // The model keeps the place in twips; a move to the place the model
    // already has (to within a pixel) leaves it exact.
    if (qRound(form_->Left / 15.0) != pos().x())
        form_->Left = pos().x() * 15.0;
    // For example, Left 1507 with the window at x 100 is left as it is, while a move to x 101 sets
    // Left to 1515.
    if (qRound(form_->Top / 15.0) != pos().y())
        form_->Top = pos().y() * 15.0;
}

void FormView::closeEvent(QCloseEvent* e)
{
    // Qt is kept from closing the window itself; after Unload the window follows whatever the
    // model decides.
    e->ignore();
    if (form_ && form_->isLoaded())
        form_->Unload();
}

void FormView::paintEvent(QPaintEvent* e)
{
    // Cleared first, so a paint that Qt runs on its own also counts as the pending one.
    stale_ = false;
    QPainter p(this);
    if (form_)
        paintForm(p, *form_, e->region());
    else
        p.fillRect(rect(), Qt::black);
}

QPointF FormView::toFormUnits(QPointF px) const
{
    const double upp = form_ ? form_->unitsPerPixel() : 1.0;
    return px * upp;
}

void FormView::startSystemMove()
{
    if (!isWindow())
        return;
    if (QWindow* w = windowHandle(); w && w->startSystemMove())
        return;
    // No system move here: the view moves the window itself until release.
    dragOffset_ = lastPressGlobal_ - pos();
    dragging_ = true;
}

void FormView::mousePressEvent(QMouseEvent* e)
{
    if (!form_)
        return;
    lastPressGlobal_ = e->globalPosition().toPoint();
    const QPointF at = toFormUnits(e->position());
    router_.mouseDown(at.x(), at.y(), int(e->button()), vbShift(e->modifiers()));
}

void FormView::mouseMoveEvent(QMouseEvent* e)
{
    if (!form_)
        return;
    if (dragging_) {
        move(e->globalPosition().toPoint() - dragOffset_);
        return;
    }
    const QPointF at = toFormUnits(e->position());
    // Masking with 7 keeps only the left, right and middle button bits.
    router_.mouseMove(at.x(), at.y(), int(e->buttons() & 7), vbShift(e->modifiers()));
    updateCursor();
}

void FormView::mouseReleaseEvent(QMouseEvent* e)
{
    if (!form_)
        return;
    dragging_ = false;
    const QPointF at = toFormUnits(e->position());
    router_.mouseUp(at.x(), at.y(), int(e->button()), vbShift(e->modifiers()));
}

void FormView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!form_)
        return;
    const QPointF at = toFormUnits(e->position());
    // Qt sends a double click in place of the second press; for any button other than the left, it
    // is passed on as a second mouseDown.
    if (e->button() == Qt::LeftButton)
        router_.dblClick(at.x(), at.y(), vbShift(e->modifiers()));
    else
        router_.mouseDown(at.x(), at.y(), int(e->button()), vbShift(e->modifiers()));
}

void FormView::wheelEvent(QWheelEvent* e)
{
    if (!form_)
        return;
    // One notch is 120 eighths of a degree; smaller steps add up.
    wheelEighths_ += e->angleDelta().y();
    // Integer division truncates toward zero: deltas of 60 and then 60 give one notch, and -130
    // gives -1 and keeps -10.
    const int notches = wheelEighths_ / 120;
    wheelEighths_ -= notches * 120;
    if (notches != 0) {
        const QPointF at = toFormUnits(e->position());
        ui::wheel(*form_, at.x(), at.y(), notches);
    }
}

static int keyAscii(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e->text();
    // Any other key yields its text's character when the text is one printable character (code 32
    // or more); otherwise it yields 0 and no keyPress is sent.
    return t.size() == 1 && t[0].unicode() >= 32 ? t[0].unicode() : 0;
}

void FormView::keyPressEvent(QKeyEvent* e)
{
    if (!form_)
        return;
    if (const int code = vbKeyCode(e->key()))
        ui::keyDown(*form_, code, vbShift(e->modifiers()));
    // The keyDown handlers can leave the view detached, so form_ is tested again before keyPress.
    if (form_)
        if (const int ascii = keyAscii(e))
            ui::keyPress(*form_, ascii);
}

void FormView::keyReleaseEvent(QKeyEvent* e)
{
    if (form_)
        if (const int code = vbKeyCode(e->key()))
            ui::keyUp(*form_, code, vbShift(e->modifiers()));
}

void FormView::inputMethodEvent(QInputMethodEvent* e)
{
    if (form_)
        ui::typeText(*form_, e->commitString());
    e->accept();
}

bool FormView::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && form_) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QPointF at = toFormUnits(help->pos());
        const ui::Hit hit = form_->hitTest(at.x(), at.y());
        if (hit.control && !hit.control->ToolTipText.isEmpty())
            QToolTip::showText(help->globalPos(), hit.control->ToolTipText, this);
        else
            QToolTip::hideText();
        // Returning true marks the tooltip event as handled, so QWidget does not show its own.
        return true;
    }
    return QWidget::event(e);
}

void FormView::updateCursor()
{
    const ui::Control* c = router_.hovered();
    // With no hovered control the pointer is the arrow, the same as for any value not listed.
    switch (c ? c->MousePointer : 0) {
    case 2: setCursor(Qt::CrossCursor); break;
    case 3: setCursor(Qt::IBeamCursor); break;
    case 11: setCursor(Qt::WaitCursor); break;
    case 13: setCursor(Qt::BusyCursor); break;
    case 15: setCursor(Qt::SizeAllCursor); break;
    case 99: setCursor(Qt::PointingHandCursor); break;   // the controls' own hand pointer
    default: setCursor(Qt::ArrowCursor); break;
    }
}

int vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ui::ShiftMask : 0) | (m & Qt::ControlModifier ? ui::CtrlMask : 0)
           | (m & Qt::AltModifier ? ui::AltMask : 0);
}

int vbKeyCode(int k)
{
    // Qt's codes for letters and digits equal their uppercase character codes, which the model
    // uses as they are.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;   // the same codes
    // F1 gives 112 and F24 gives 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

QImage grab(ui::Form& form)
{
    // The view lives only for this call and is never shown on screen; QWidget::grab renders it
    // through paintEvent.
    FormView view(form);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.syncFromModel();
    return view.grab().toImage();
}

} // namespace torvelle::widgets

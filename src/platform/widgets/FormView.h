#pragma once
// The window of one form: paints the form's control tree, follows the model
// when told that it changed (place, size, caption, state, and a repaint;
// the Desktop tells it when the form's dirty mark is set), and feeds mouse
// and key input back to the model through a PointerRouter. A shaped form's
// window is cut to its outline, and takes its opacity and stacking.
#include "ui/Input.h"

#include <QImage>
#include <QWidget>

namespace torvelle::widgets {

class FormView : public QWidget {
    Q_OBJECT
public:
    explicit FormView(ui::Form& form, QWidget* parent = nullptr);

    ui::Form* form() const { return form_; }
    // Forgets the form (it is being destroyed); the view then paints nothing.
    void detach();
    // Takes place, size, title and window state from the form.
    void syncFromModel();
    // Takes the form's changes: place, size, title, state and a repaint of
    // the part that changed (window pixels).
    void showChanges(const QRegion& changed);
    // Paints now, before returning, when a repaint is still to come.
    void paintIfStale();
    // The window follows the pointer until the button is released: moved
    // by the window system where it offers that, else by the view.
    void startSystemMove();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool event(QEvent* e) override;
    // The window system minimised, restored or moved the window: the form
    // takes its state (raising its Resize) and its place.
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    // The window system asked the window to close (its close button, the
    // close key): the form is unloaded as the program unloads it, and the
    // window follows the model.
    void closeEvent(QCloseEvent* e) override;

private:
    void syncLook();
    QPointF toFormUnits(QPointF px) const;
    void updateCursor();
    ui::Form* form_;
    ui::PointerRouter router_;
    bool stale_ = false;   // a repaint was asked for and has not run
    QPoint lastPressGlobal_;
    QPoint dragOffset_;
    bool dragging_ = false;   // the view moves the window with the pointer
    int wheelEighths_ = 0;    // wheel turns of less than a notch, kept
};

// The key code the model's key handlers use for a Qt key (0 when none).
int vbKeyCode(int qtKey);
// The shift bits of Qt modifiers.
int vbShift(Qt::KeyboardModifiers m);

// A picture of the form as its window shows it.
QImage grab(ui::Form& form);

} // namespace torvelle::widgets

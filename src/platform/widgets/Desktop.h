#pragma once
// Keeps one window per visible form: a form that becomes visible gets its
// FormView, hiding it hides the view, and a destroyed form's view goes away.
#include "widgets/FormView.h"

#include <QObject>
#include <map>

namespace torvelle::widgets {

class Desktop : public QObject, public ui::FormObserver {
    Q_OBJECT
public:
    Desktop();
    ~Desktop() override;

    // The view of a form, nullptr when it has none (never shown).
    FormView* viewOf(const ui::Form& form) const;
    // Brings the views in step with the forms now (also runs every 50 ms).
    void syncViews();

    void formDestroyed(ui::Form& form) override;
    void formZOrder(ui::Form& form, int position) override;

private:
    std::map<const ui::Form*, FormView*> views_;
    QTimer tick_;
};

} // namespace torvelle::widgets

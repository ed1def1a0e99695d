#pragma once
// Keeps one window per visible form: a form that becomes visible gets its
// FormView, hiding it hides the view, and a destroyed form's view goes away.
// The windows follow the forms' dirty marks: a form's first change after its
// mark was taken brings one sync, run from the event loop, which shows the
// changed forms' windows anew; nothing runs while nothing changes.
#include "widgets/FormView.h"

#include <QObject>
#include <map>

namespace torvelle::widgets {

class Desktop : public QObject, public ui::FormObserver {
    Q_OBJECT
public:
    Desktop();
    ~Desktop() override;

    // The desktop of the program, nullptr when there is none.
    static Desktop* current();

    // The view of a form, nullptr when it has none (never shown).
    FormView* viewOf(const ui::Form& form) const;
    // Brings the views in step with the forms now.
    void syncViews();
    // Brings the views in step and paints every window whose picture is out
    // of date before returning, without running any other event.
    void paintNow();

    void formDestroyed(ui::Form& form) override;
    void formZOrder(ui::Form& form, int position) override;
    void formChanged(ui::Form& form) override;
    void formSystemMove(ui::Form& form) override;

private:
    void queueSync();
    void keepAboveOwner(const ui::Form& form, FormView& view);
    std::map<const ui::Form*, FormView*> views_;
    bool syncQueued_ = false;
};

} // namespace torvelle::widgets

#pragma once
// Records the windows whose system move the program asks for, in order.
#include "ui/Form.h"

#include <QStringList>

namespace torvelle::test {

struct MoveLog : ui::FormObserver {
    QStringList moved;
    MoveLog() { ui::Form::setObserver(this); }
    ~MoveLog() override { ui::Form::setObserver(nullptr); }
    MoveLog(const MoveLog&) = delete;
    MoveLog& operator=(const MoveLog&) = delete;
    void formDestroyed(ui::Form&) override {}
    void formZOrder(ui::Form&, int) override {}
    void formChanged(ui::Form&) override {}
    void formSystemMove(ui::Form& f) override { moved.append(f.name()); }
};

} // namespace torvelle::test

#pragma once
// A running prop plug-in for tests: it records every call the table makes.
#include "platform/PropPlugin.h"
#include "props/PropMethods.h"

#include <QStringList>

namespace torvelle::testing {

// A running prop plug-in that records what the table tells it.
struct RecordingProp : PropPlugin, rewards::PropMethods {
    QStringList calls;
    bool acceptUsers = true;
    void Rec_MSG(MsgFrame& f) override { calls << QStringLiteral("Rec_MSG %1").arg(f.type()); }
    void rec_state(int kind, bool flag, int seat) override
    {
        calls << QStringLiteral("rec_state %1 %2 %3").arg(kind).arg(flag).arg(seat);
    }
    void ClearUser(int seat) override { calls << QStringLiteral("ClearUser %1").arg(seat); }
    bool SetUserinfo(const rewards::PropUser& u) override
    {
        calls << QStringLiteral("SetUserinfo ") + u.accountName;
        return acceptUsers;
    }
    void Ainit(const QString& file) override { calls << QStringLiteral("Ainit ") + file; }
    void InitShowEnd() override { calls << QStringLiteral("InitShowEnd"); }
    void InitExit(int flag) override { calls << QStringLiteral("InitExit %1").arg(flag); }
    void SetKeyDown(int key) override { calls << QStringLiteral("SetKeyDown %1").arg(key); }
    void setbankstate(int state) override { calls << QStringLiteral("setbankstate %1").arg(state); }
};

} // namespace torvelle::testing

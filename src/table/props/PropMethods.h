#pragma once
// The methods of the prop plug-in that the table calls. A loaded plug-in
// (platform/PropPlugin.h) that offers them implements this interface too.
#include "wire/MsgFrame.h"

#include <QString>

namespace torvelle::rewards {

struct PropUser {
    QString nickName;
    QString accountName;
    int seatBit = 0;
    int seat = 0;
    bool member = false;
    int sex = 0;
    QString tag;
    QString faceCode;
};

class PropMethods {
public:
    virtual ~PropMethods() = default;
    virtual void Rec_MSG(MsgFrame& frame) = 0;
    // seat -1: the two-argument form.
    virtual void rec_state(int kind, bool flag, int seat) = 0;
    virtual void ClearUser(int seat) = 0;
    virtual bool SetUserinfo(const PropUser& user) = 0;
    virtual void Ainit(const QString& file) = 0;
    virtual void InitShowEnd() = 0;
    virtual void InitExit(int flag) = 0;
    // A function key of the table (F1..F6).
    virtual void SetKeyDown(int keyCode) = 0;
    // The plug-in's bank panel; 2 closes it.
    virtual void setbankstate(int state) = 0;
};

} // namespace torvelle::rewards

/*
 * Implements the recording plug-in and the forwarder the fake host hands out. Every plug-in method
 * goes through note, which appends one line of text, runs onCall, then throws if the method is
 * listed in throwIn; results come from the public scripted fields. The host's install wraps the
 * plug-in in a ForwardingPlugin holding the weak pointer from self(), so calls the client makes
 * after the test's plug-in is gone return fixed defaults instead of reaching it.
 */
#include "fake/FakePropPlugin.h"

#include "fake/FakeDevices.h"

#include <stdexcept>

namespace torvelle::fake {

namespace {

// Flags are written as True and False in the call lines.
QString flagText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Hands every call on to the test's plug-in while it lives (a test may end
// before the client releases its instance) and notes its own end.
class ForwardingPlugin : public PropPlugin {
public:
    // The weak pointer expires when the plug-in's self_ is destroyed along with it.
    explicit ForwardingPlugin(std::weak_ptr<FakePropPlugin*> p) : p_(std::move(p)) {}
    ~ForwardingPlugin() override
    {
        // "released" is recorded only while the plug-in still lives; a forwarder outliving it ends
        // silently.
        if (auto p = p_.lock())
            (*p)->calls << QStringLiteral("released");
    }
    bool Initdll(const QString& a, QString& t, const QString& m, uintptr_t w, const QString& k, int s,
                 int16_t& arg) override
    {
        // Once the plug-in is gone, Initdll answers false and leaves the token untouched.
        return on(false, [&](FakePropPlugin& p) { return p.Initdll(a, t, m, w, k, s, arg); });
    }
    bool GetBaoInfo(PropChestLayout& l) override { return on(false, [&](FakePropPlugin& p) { return p.GetBaoInfo(l); }); }
    void InitShowNext(bool b) override { on([&](FakePropPlugin& p) { p.InitShowNext(b); }); }
    void InitShowEnd() override { on([&](FakePropPlugin& p) { p.InitShowEnd(); }); }
    int GetScoreInfo(PropScoreInfo& i) override { return on(0, [&](FakePropPlugin& p) { return p.GetScoreInfo(i); }); }
    void ShowGif(int w, bool o) override { on([&](FakePropPlugin& p) { p.ShowGif(w, o); }); }
    void InitExit(int16_t& f) override { on([&](FakePropPlugin& p) { p.InitExit(f); }); }
    bool SetUserinfo(const PropUser& u) override { return on(false, [&](FakePropPlugin& p) { return p.SetUserinfo(u); }); }
    void ClearUser(int s) override { on([&](FakePropPlugin& p) { p.ClearUser(s); }); }
    void rec_state(int k, bool& f, int s) override { on([&](FakePropPlugin& p) { p.rec_state(k, f, s); }); }
    void Rec_MSG(PropFrameBytes& f) override { on([&](FakePropPlugin& p) { p.Rec_MSG(f); }); }
    // A gone plug-in reports nothing waiting, so no GetSendBuff should follow.
    int CheckSendBuff() override { return on(0, [&](FakePropPlugin& p) { return p.CheckSendBuff(); }); }
    void GetSendBuff(PropOutput& o) override { on([&](FakePropPlugin& p) { p.GetSendBuff(o); }); }
    void SetKeyDown(int k) override { on([&](FakePropPlugin& p) { p.SetKeyDown(k); }); }
    void FixBuffPos() override { on([&](FakePropPlugin& p) { p.FixBuffPos(); }); }
    void setbankstate(int s) override { on([&](FakePropPlugin& p) { p.setbankstate(s); }); }
    void UpdataMyProp(bool f) override { on([&](FakePropPlugin& p) { p.UpdataMyProp(f); }); }
    void ShowQxVideo(int s, bool b, int a) override { on([&](FakePropPlugin& p) { p.ShowQxVideo(s, b, a); }); }
    void Ainit(const QString& f) override { on([&](FakePropPlugin& p) { p.Ainit(f); }); }

private:
    // Calls that return nothing are dropped once the plug-in is gone.
    template <class F>
    void on(F f)
    {
        if (auto p = p_.lock())
            f(**p);
    }
    // Calls with a result answer gone when the lock fails, else the plug-in's own answer.
    template <class R, class F>
    R on(R gone, F f)
    {
        auto p = p_.lock();
        return p ? f(**p) : gone;
    }

    std::weak_ptr<FakePropPlugin*> p_;
};

} // namespace

// The factory reads failCreate at each create, so a test can switch failure on and off between
// creates; plugin is captured by reference and must outlive the host's factory.
void FakePropPluginHost::install(FakePropPlugin& plugin)
{
    install([&plugin]() -> std::unique_ptr<PropPlugin> {
        if (plugin.failCreate)
            return nullptr;
        return std::make_unique<ForwardingPlugin>(plugin.self());
    });
}

// The line is recorded and onCall runs before any throw, so a throwing call still shows in calls;
// for example note("ClearUser", "2") records "ClearUser 2".
void FakePropPlugin::note(const QString& method, const QString& args)
{
    calls << (args.isEmpty() ? method : method + QLatin1Char(' ') + args);
    if (onCall)
        onCall(method);
    if (!throwIn.contains(method))
        return;
    // throwForeign throws a std::string, which is not a std::exception.
    if (throwForeign)
        throw method.toStdString();
    throw std::runtime_error(method.toStdString() + " failed");
}

QStringList FakePropPlugin::methods() const
{
    QStringList out;
    // The text before the first space is the method name: "ShowGif 3 True" gives "ShowGif".
    for (const QString& c : calls)
        out << c.section(QLatin1Char(' '), 0, 0);
    return out;
}

QStringList FakePropPlugin::callsOf(const QString& prefix) const
{
    QStringList out;
    // Matches whole lines by prefix, so "Init" also matches InitShowNext, InitShowEnd and
    // InitExit.
    for (const QString& c : calls)
        if (c.startsWith(prefix))
            out << c;
    return out;
}

bool FakePropPlugin::Initdll(const QString& account, QString& tok, const QString& mode, uintptr_t window,
                             const QString& key, int scale, int16_t& startArg)
{
    // The window is recorded only as "window" or "0", so lines do not depend on handle values;
    // startArg is recorded and left unchanged.
    note(QStringLiteral("Initdll"), QStringList{account, mode, window ? QStringLiteral("window") : QStringLiteral("0"),
                                                key, QString::number(scale), QString::number(startArg)}
                                        .join(QLatin1Char(' ')));
    // The token is handed out even when initResult is false.
    tok = token;
    return initResult;
}

bool FakePropPlugin::GetBaoInfo(PropChestLayout& l)
{
    note(QStringLiteral("GetBaoInfo"));
    // The layout is copied whatever baoResult says.
    l = layout;
    return baoResult;
}

void FakePropPlugin::InitShowNext(bool newHand) { note(QStringLiteral("InitShowNext"), flagText(newHand)); }
void FakePropPlugin::InitShowEnd() { note(QStringLiteral("InitShowEnd")); }

int FakePropPlugin::GetScoreInfo(PropScoreInfo& info)
{
    note(QStringLiteral("GetScoreInfo"));
    // Only a result of 1 fills info; any other value leaves the caller's info as it was.
    if (scoreResult == 1)
        info = score;
    return scoreResult;
}

void FakePropPlugin::ShowGif(int which, bool opening)
{
    note(QStringLiteral("ShowGif"), QStringLiteral("%1 %2").arg(which).arg(flagText(opening)));
}

// The flag is recorded and not changed.
void FakePropPlugin::InitExit(int16_t& flag) { note(QStringLiteral("InitExit"), QString::number(flag)); }

bool FakePropPlugin::SetUserinfo(const PropUser& u)
{
    // Recorded as name, seat bit, seat and membership, e.g. "anna 4 2 True".
    note(QStringLiteral("SetUserinfo"), QStringLiteral("%1 %2 %3 %4").arg(u.accountName).arg(u.seatBit).arg(u.seat)
                                            .arg(flagText(u.member)));
    return userResult;
}

void FakePropPlugin::ClearUser(int seat) { note(QStringLiteral("ClearUser"), QString::number(seat)); }

void FakePropPlugin::rec_state(int kind, bool& flag, int seat)
{
    // The flag is recorded as it came in and not written back.
    note(QStringLiteral("rec_state"), QStringLiteral("%1 %2 %3").arg(kind).arg(flagText(flag)).arg(seat));
}

// Only the byte at index 3 of the frame is recorded.
void FakePropPlugin::Rec_MSG(PropFrameBytes& frame) { note(QStringLiteral("Rec_MSG"), QString::number(frame[3])); }

int FakePropPlugin::CheckSendBuff()
{
    note(QStringLiteral("CheckSendBuff"));
    // A set waiting overrides the queue: with it unset and two outputs queued this answers 2.
    return waiting.value_or(static_cast<int>(outputs.size()));
}

void FakePropPlugin::GetSendBuff(PropOutput& out)
{
    note(QStringLiteral("GetSendBuff"));
    // An empty queue leaves out unchanged.
    if (outputs.empty())
        return;
    // Outputs go out in the order queued, each once.
    out = outputs.front();
    outputs.pop_front();
}

void FakePropPlugin::SetKeyDown(int keyCode) { note(QStringLiteral("SetKeyDown"), QString::number(keyCode)); }
void FakePropPlugin::FixBuffPos() { note(QStringLiteral("FixBuffPos")); }
void FakePropPlugin::setbankstate(int state) { note(QStringLiteral("setbankstate"), QString::number(state)); }
void FakePropPlugin::UpdataMyProp(bool flag) { note(QStringLiteral("UpdataMyProp"), flagText(flag)); }

void FakePropPlugin::ShowQxVideo(int seat, bool show, int arg)
{
    note(QStringLiteral("ShowQxVideo"), QStringLiteral("%1 %2 %3").arg(seat).arg(flagText(show)).arg(arg));
}

// An empty file name records the bare "Ainit".
void FakePropPlugin::Ainit(const QString& file) { note(QStringLiteral("Ainit"), file); }

} // namespace torvelle::fake

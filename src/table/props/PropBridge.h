#pragma once
// The table's side of the prop plug-in: starting and stopping it, and the
// calls the dispatcher, the keys and the tick make. A plug-in call is made
// only while it runs (PropState >= 1).
#include "platform/PropPlugin.h"

#include <QString>
#include <exception>
#include <optional>
#include <type_traits>

namespace torvelle {
struct Table;

namespace rewards {
// Starts the plug-in at a user record: True when it started (PropState 1,
// or 2 with chests). A missing library, no hand running or a throwing
// Initdll/GetBaoInfo leave PropState -1; a library that cannot be created
// leaves 0 (tried again at the next record); Initdll False releases it.
bool InitGameDll(Table& c);
// Stops a running plug-in: InitExit(flag), PropState 0, the chests and the
// plug-in's text put away. The object is kept for a later start.
void ExitPropPlugin(Table& c, int flag);
// The plug-in when it runs, else nullptr.
PropPlugin* RunningProp(Table& c);
// The plug-in object, held whatever its state (user records reach it).
PropPlugin* HeldProp(Table& c);
// The plug-in object exists (whatever its state).
bool PropObjExists(const Table& c);
// rec_state with a flag the plug-in may not write back.
void RecState(PropPlugin& p, int kind, bool flag, int seat);

// Reports what a call into the plug-in threw (a contained fault of the
// table layer, step "prop plug-in <method>").
void ReportPropThrow(const char* method, const QString& what);

// Every call into the plug-in goes through here: the library is not ours,
// so whatever the call throws is caught and reported, and taken as no
// answer. A call with a result gives it, or nothing when it threw; a call
// without one gives whether it returned.
template <class F>
auto CallProp(const char* method, F&& call)
{
    using R = std::invoke_result_t<F&>;
    using Out = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;
    try {
        if constexpr (std::is_void_v<R>) {
            call();
            return Out{true};
        } else {
            return Out{call()};
        }
    } catch (const std::exception& e) {
        ReportPropThrow(method, QString::fromUtf8(e.what()));
    } catch (...) {
        ReportPropThrow(method, QStringLiteral("an exception of no known type"));
    }
    return Out{};
}

// CallProp on the running plug-in, call taking it (PropPlugin&); nothing
// (as a throw) when the plug-in does not run.
template <class F>
auto CallRunningProp(Table& c, const char* method, F&& call)
{
    PropPlugin* p = RunningProp(c);
    using R = std::invoke_result_t<F&, PropPlugin&>;
    using Out = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;
    if (!p)
        return Out{};
    return CallProp(method, [&] { return call(*p); });
}

// GBK bytes of s: 2 per double-byte character, else 1.
int AnsiByteLen(const QString& s);

} // namespace rewards
} // namespace torvelle

#include "app/Tick.h"
#include "app/LogCategory.h"

#include "client/Client.h"
#include "connection/Jobs.h"
#include "connection/Proxy.h"
#include "dispatch/Dispatcher.h"
#include "match/MatchClock.h"
#include "play/Blink.h"
#include "play/Countdowns.h"
#include "rewards/PrizeRoll.h"
#include "rewards/RewardPopups.h"

#include <exception>
#include <type_traits>

namespace torvelle::app {

using namespace connection;

namespace {

SoftTimer& slot(Client& c, int k) { return c.conn.SoftTimers[static_cast<std::size_t>(k)]; }

// Runs a step of the tick; a run-time failure inside it ends only that step
// and is reported. A step with a result then gives true (the tick goes on).
template <class F>
auto contained(const char* name, F&& step) -> decltype(step())
{
    try {
        return step();
    } catch (const std::exception& e) {
        reportFault({lcApp(), QStringLiteral("tick: %1").arg(QLatin1String(name))}, QString::fromUtf8(e.what()));
        if constexpr (!std::is_void_v<decltype(step())>)
            return decltype(step()){true};
    }
}

// The job of slot k runs when switched on and due; afterwards a counter at
// or past the period starts again.
template <class F>
void runCounted(Client& c, int k, int period, const char* name, F&& job)
{
    if (slot(c, k).Flag && slot(c, k).Count >= period)
        contained(name, job);
    if (slot(c, k).Count >= period)
        slot(c, k).Count = 0;
}

} // namespace

void RunRecvJob(Client& c)
{
    if (const std::optional<MsgFrame> frame = TakeReceivedFrame(c, c.table.Players[0].SeatBit)) {
        // A failure inside the dispatcher ends this frame's handling; the
        // job's bookkeeping below still runs.
        contained("message dispatch", [&] { dispatch::MsgDecode(c, *frame); });
    }
    FinishRecvJob(c);
}

void TimerBong_Timer(Client& c)
{
    auto& timer = c.conn.TimerBong;
    timer.setEnabled(false);
    struct Reenable {
        Timer& t;
        ~Reenable() { t.setEnabled(true); }
    } reenable{timer};
    for (int k = 0; k <= 7; ++k)
        ++slot(c, k).Count;
    contained("match clock", [&] { match::MatchTimerTick(c); });
    contained("reward pop-ups", [&] { rewards::StepRewardPopups(c); });
    play::CountEmoticonTicks(c);
    if (c.rewards.PrizeLabelOn)
        contained("prize label pop-up", [&] { rewards::StepPrizeLabelPopup(c); });
    runCounted(c, SendJob, 1, "send job", [&] { RunSendJob(c); });
    runCounted(c, RecvJob, 2, "receive job", [&] { RunRecvJob(c); });
    if (c.conn.RecvRing.empty())
        runCounted(c, LoginJob, 4, "login job", [&] { RunLoginJob(c); });
    else if (slot(c, LoginJob).Count >= 4)
        slot(c, LoginJob).Count = 0;
    runCounted(c, BlinkJob, 8, "blink job", [&] { play::RunBlinkJob(c); });
    contained("countdowns", [&] { play::RunCountdownSteps(c); });
    contained("proxy reply time", [&] { CheckProxyReplyTime(c); });
    runCounted(c, LinkWatchJob, 1, "link watch", [&] { RunLinkWatchJob(c); });
    contained("end steps", [&] { return play::RunTickEndSteps(c); });
}

} // namespace torvelle::app

#include "app/Tick.h"

#include "client/Client.h"
#include "connection/Jobs.h"
#include "connection/Proxy.h"
#include "dispatch/Dispatcher.h"
#include "match/MatchMessages.h"
#include "play/Blink.h"
#include "play/Countdowns.h"
#include "rewards/PendingServices.h"

#include <exception>
#include <type_traits>

namespace torvelle::app {

using namespace connection;

namespace {

SoftTimer& slot(Client& c, int k) { return c.conn.SoftTimers[static_cast<std::size_t>(k)]; }

// Runs a step; a run-time failure inside it ends only that step.
template <class F>
auto contained(F&& step) -> decltype(step())
{
    try {
        return step();
    } catch (const std::exception&) {
        if constexpr (!std::is_void_v<decltype(step())>)
            return decltype(step()){true};
    }
}

// The job of slot k runs when switched on and due; afterwards a counter at
// or past the period starts again.
template <class F>
void runCounted(Client& c, int k, int period, F&& job)
{
    if (slot(c, k).Flag && slot(c, k).Count >= period)
        contained(job);
    if (slot(c, k).Count >= period)
        slot(c, k).Count = 0;
}

} // namespace

void RunRecvJob(Client& c)
{
    if (const std::optional<MsgFrame> frame = TakeReceivedFrame(c, c.table.Players[0].SeatBit)) {
        // A failure inside the dispatcher ends this frame's handling; the
        // job's bookkeeping below still runs.
        contained([&] { dispatch::MsgDecode(c, *frame); });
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
    contained([&] { match::MatchTimerTick(c); });
    contained([&] { rewards::StepRewardPopups(c); });
    play::CountEmoticonTicks(c);
    contained([&] { rewards::StepPrizeLabelPopup(c); });
    runCounted(c, SendJob, 1, [&] { RunSendJob(c); });
    runCounted(c, RecvJob, 2, [&] { RunRecvJob(c); });
    if (c.conn.RecvRing.empty())
        runCounted(c, LoginJob, 4, [&] { RunLoginJob(c); });
    else if (slot(c, LoginJob).Count >= 4)
        slot(c, LoginJob).Count = 0;
    runCounted(c, BlinkJob, 8, [&] { play::RunBlinkJob(c); });
    contained([&] { play::RunCountdownSteps(c); });
    contained([&] { CheckProxyReplyTime(c); });
    runCounted(c, LinkWatchJob, 1, [&] { RunLinkWatchJob(c); });
    contained([&] { return play::RunTickEndSteps(c); });
}

} // namespace torvelle::app

#pragma once
// The clocks and handed-over work of the 50 ms tick: the turn, shown-hand
// choice and next-hand countdowns with the automatic play, the bubble
// expiry, the prop plug-in pump, the score wait, the chest choice, the
// emoticon end and the VIP badges. The tick calls them in this order:
//   RunTickStartSteps             right after the counters are raised
//   StepTurnCountdown, StepAnDaoCountdown, StepNextHandCountdown
//                                 after the blink job
//   ExpireBubbles, PumpPropPlugin, ServeScoreWait, StepChestCountdown,
//   EndEmoticon, AnimateVipBadges after the link watch
// PumpPropPlugin and ServeScoreWait return false when the rest of the tick
// is to be skipped (the tick still switches its timer on again).
namespace torvelle {
struct Client;

namespace play {
// Match clock, reward pop-ups, emoticon tick count, prize label.
void RunTickStartSteps(Client& c);

void StepTurnCountdown(Client& c);
void StepAnDaoCountdown(Client& c);
void StepNextHandCountdown(Client& c);

void ExpireBubbles(Client& c);
bool PumpPropPlugin(Client& c);
bool ServeScoreWait(Client& c);
void StepChestCountdown(Client& c);
void EndEmoticon(Client& c);
void AnimateVipBadges(Client& c);

// Convenience groups in tick order.
void RunCountdownSteps(Client& c);   // the three countdowns
bool RunTickEndSteps(Client& c);     // bubbles .. VIP badges; false = tick ended early
} // namespace play
} // namespace torvelle

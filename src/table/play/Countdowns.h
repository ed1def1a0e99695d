#pragma once
// The clocks and handed-over work of the 50 ms tick: the turn, shown-hand
// choice and next-hand countdowns with the automatic play, the bubble
// expiry, the prop plug-in pump, the score wait, the chest choice, the
// emoticon end and the VIP badges. The tick calls them in this order:
//   CountEmoticonTicks            right after the counters are raised,
//                                 between the match and reward steps
//   StepTurnCountdown, StepAnDaoCountdown, StepNextHandCountdown
//                                 after the blink job
//   ExpireBubbles, PumpPropPlugin, ServeScoreWait, StepChestCountdown,
//   EndEmoticon, AnimateVipBadges after the link watch
// PumpPropPlugin and ServeScoreWait return false when the rest of the tick
// is to be skipped (the tick still switches its timer on again).
namespace torvelle {
struct Table;

namespace play {
// Match clock, reward pop-ups, emoticon tick count, prize label.
void CountEmoticonTicks(Table& c);

void StepTurnCountdown(Table& c);
void StepAnDaoCountdown(Table& c);
void StepNextHandCountdown(Table& c);

void ExpireBubbles(Table& c);
bool PumpPropPlugin(Table& c);
bool ServeScoreWait(Table& c);
void StepChestCountdown(Table& c);
void EndEmoticon(Table& c);
void AnimateVipBadges(Table& c);

// The hand's settlement after the plug-in's prizes (the prize summary when
// it is on), and the plug-in told that it shows.
void ScoreDisplay(Table& c);

// The random seat change starts: the seats cleared, the shuffle picture,
// its captions and the advertisement panel shown.
void StartShuffle(Table& c);

// Convenience groups in tick order.
void RunCountdownSteps(Table& c);   // the three countdowns
bool RunTickEndSteps(Table& c);     // bubbles .. VIP badges; false = tick ended early
} // namespace play
} // namespace torvelle

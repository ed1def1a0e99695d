#pragma once
// The tick handlers of the table's three effect timers: the 3-2-1 before a
// hand, the bonus tile's slide into its tip, and the seat-change caption.
// The starters set the state in the Tags and enable the timer; the ticks
// step the effect and switch their timer off at its end.
namespace torvelle {
struct Table;
namespace play {

void Timer_ani_Timer(Table& c);
void Timer_ShowAddScore_Timer(Table& c);
void TimerShuffle_Timer(Table& c);

// Hooks the three handlers onto their timers.
void WireEffectTimers(Table& c);

} // namespace play
} // namespace torvelle

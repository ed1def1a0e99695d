#pragma once
// The settlement of a finished hand: the values of the settlement table as
// the sheet reads them, the lines of the result sheet, the per-hand history
// file and the prize texts of the chest animation.
#include <QString>
#include <array>
#include <cstdint>

namespace torvelle {
struct Table;
}

namespace torvelle::dispatch {
struct DispatchState;
}

namespace torvelle::play {

// Row `row` of a seat's settlement column.
int SettleRow(const dispatch::DispatchState& d, int row, int seat);
// An amount of eight rows from `first` (least significant first), negated
// when the sign row holds 2.
double SettleAmount(const dispatch::DispatchState& d, int seat, int first, int signRow);
// An amount as the sheet shows it: plain decimal, no grouping, no fraction
// for whole values.
QString AmountText(double value);
// The currency word of a seat's totals: "金币" when its row 1 is 1, else "金条".
QString UnitOf(const dispatch::DispatchState& d, int seat);

// The lines that tell how the hand ended for each seat, appended to the
// result lists, and the name colours by who won.
void ListHuPatterns(Table& c);
// The kong lines of every seat, each in all three result lists.
void AppendKongLines(Table& c);

// The prize block of a seat: its prize items under the final line, the prize
// gold added to the hand and the running total, the prize data consumed.
// `withColours` reads each item's colour and strips it.
void AppendPrizeBlock(Table& c, int seat, bool withColours);
// The written results of a seat: gold label, small list, hero row and total.
void WriteSeatTotals(Table& c, int seat, const QString& unit);

// The end of the sheet: the continue prompt on the ticker (the ready mark
// cleared too when asked), the next-hand countdown, the plug-in's end step.
void ShowContinuePrompt(Table& c, bool clearReady);
void StartNextHandCountdown(Table& c);
void EndPluginScore(Table& c);

// The hand history file beside the program: the result window's content by
// hand number.
void SaveJuInfo(Table& c, int hand);
void LoadJuInfo(Table& c, int hand);

} // namespace torvelle::play

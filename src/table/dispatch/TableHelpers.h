#pragma once
// Small steps the dispatcher's branches share: pictures by number, the
// ticker lines, the wealth label and the relative seat of a message.
#include <QString>
#include <cstdint>

namespace torvelle {
struct Table;
namespace ui { class Image; }

namespace dispatch {

// Loads picture id onto img; the image keeps its picture when that fails.
void LoadPic(Table& c, ui::Image& img, int id);
// The button bar's ready button gets its continue face.
void ShowContinueButton(Table& c);
// Clears both ticker lines and puts text into line 0.
void TickerLine0(Table& c, const QString& text, bool clearBoth = true);
// The relative seat (0 self, 1 left, 2 right) of a seat bit.
int RelSeat(const Table& c, int seatBit);
// The table is reset for the next hand.
void ResetForNextHand(Table& c);
// The wealth label shows v beside Imgwealth, in layout A.
void PlaceWealthLabel(Table& c, int64_t v);
// Shows MinPositive of the seats' multipliers, or hides the wealth marks.
void ShowTableWealth(Table& c, bool layoutA);
// The table window comes to the front and takes the keys.
void ActivateTable(Table& c);
// "H:M:S" of the current time, no leading zeros.
QString TimeText(const Table& c);
// The end of the program after the hall window was restored.
[[noreturn]] void RestoreHallAndQuit(Table& c);

} // namespace dispatch
} // namespace torvelle

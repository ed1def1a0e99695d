/*
 * Turns a message's seat bit into a relative seat, checks hand slots and tile images before the
 * displays use them, and rounds positions. SlotAt and ImageAt throw BadIndex, which
 * OrEndThroughHall catches and passes to EndThroughHall.
 */
#include "watch/WatchSteps.h"

#include "play/TileImages.h"
#include "table/LogCategory.h"
#include "table/Table.h"

#include <cmath>

namespace torvelle::watch {

std::optional<int> SeatOfBit(const Table& c, uint8_t seat, const char* message)
{
    // Only the low four bits name the seat; for example 0x12 gives 2. A zero bit matches no seat,
    // so unset seats are never picked.
    const int bit = seat & 15;
    for (int r = 0; r < 3; ++r)
        if (bit != 0 && c.table.Players[static_cast<std::size_t>(r)].SeatBit == bit)
            return r;
    qCWarning(lcTable) << "watched table:" << message << "for seat bit" << seat << "that no seat holds";
    return std::nullopt;
}

TileSlot& SlotAt(PlayerState& p, int k)
{
    if (!play::ValidSlot(k))
        throw BadIndex("hand slot " + std::to_string(k));
    return p.Hand[static_cast<std::size_t>(k)];
}

ui::Image& ImageAt(Table& c, int img)
{
    ui::Image* im = play::TileImage(c, img);
    if (!im)
        throw BadIndex("tile image " + std::to_string(img));
    return *im;
}

int16_t Round(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

void EndThroughHall(Table& c, const BadIndex& why)
{
    qCWarning(lcTable) << "watched table: ends on" << why.what();
    play::FatalRestoreHall(c);
}

} // namespace torvelle::watch

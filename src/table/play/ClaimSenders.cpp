/*
 * Writes the own meld slots, then sends the matching claim. CopyIntoMeld copies concealed slots
 * into MeldEnd-2 onward with the meld's mark, and only when the send ring has room for one
 * message. So when it succeeds, the copy and the send go together. SendPeng takes the first
 * adjacent pair holding the tile and adds the discard's image as the third slot. SendKong sends
 * three codes, or a single code in the last position for an added kong. Each sent claim sets
 * ClaimSent, and the claim display later lays the slots copied here.
 */
#include "play/ClaimSenders.h"

#include "play/Claims.h"
#include "connection/Senders.h"
#include "play/TileImages.h"
#include "table/Table.h"

namespace torvelle::play {
namespace {

TileSlot& Slot(PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

// Copies count slots from `from` into the next meld slots with the meld
// mark; false (nothing written) when a slot lies outside the hand or the
// send ring cannot take the claim that goes with the meld.
bool CopyIntoMeld(Table& c, int from, int count, int16_t mark)
{
    PlayerState& me = c.table.Players[0];
    const int m = me.MeldEnd;
    // m must be at least 2 because writing begins at slot m-2.
    if (m < 2 || !ValidSlot(m) || !ValidSlot(from) || !ValidSlot(from + count - 1) || !connection::RoomToSend(c, 1))
        return false;
    for (int k = 0; k < count; ++k) {
        Slot(me, m - 2 + k) = Slot(me, from + k);
        Slot(me, m - 2 + k).Mark = mark;
    }
    return true;
}

void SendKong(Table& c, int slot, int count, int16_t mark, int action)
{
    PlayerState& me = c.table.Players[0];
    if (!CopyIntoMeld(c, slot, count, mark))
        return;
    const TileCode tile = Slot(me, me.MeldEnd - 2).Tile;
    // An added kong carries its one tile in the third position, which the claim display reads as
    // the kong tile.
    if (count == 1)
        SendClaim(c, action, {0, 0, tile});
    else
        SendClaim(c, action, {tile, tile, tile});
    c.play.ClaimSent = True;
}

} // namespace

void SendPeng(Table& c, int tile)
{
    TableState& t = c.table;
    PlayerState& me = t.Players[0];
    // Relies on equal tiles lying next to each other, so the first adjacent pair is taken.
    for (int p = me.HandStart; p <= me.HandStart + me.sum - 2 && ValidSlot(p + 1); ++p) {
        if (Slot(me, p).Tile != tile || Slot(me, p + 1).Tile != tile)
            continue;
        if (!CopyIntoMeld(c, p, 2, SlotPong))
            return;
        Slot(me, me.MeldEnd) = {SlotPong, static_cast<TileCode>(tile), t.LastDiscardImg};
        const TileCode code = Slot(me, me.MeldEnd - 2).Tile;
        SendClaim(c, action::Pong, {code, code, code});
        c.play.ClaimSent = True;
        return;
    }
}

void SendZhiGang(Table& c, int slot) { SendKong(c, slot, 3, SlotDirectKong, action::DirectKong); }
void SendAnGang(Table& c, int slot) { SendKong(c, slot, 3, SlotConcealedKong, action::ConcealedKong); }
void SendXuGang(Table& c, int slot) { SendKong(c, slot, 1, SlotAddedKong, action::AddedKong); }

// Goes straight out, with no meld copy and no check of the send ring.
void SendHu(Table& c) { SendClaim(c, action::Win, {0, 0, 0}); }

} // namespace torvelle::play

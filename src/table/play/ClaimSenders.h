#pragma once
// The own claims other than the chow: each writes the meld into the own
// seat's next meld slots (where the confirmation finds it) and queues the
// claim frame. The caller plays the voice and resets the claim bar.
namespace torvelle {
struct Table;
}

namespace torvelle::play {

// Pong of tile with the first concealed pair of it; nothing is written or
// sent when the concealed part holds no such pair.
void SendPeng(Table& c, int tile);
// Kongs from a concealed slot: direct (three equal tiles from slot),
// concealed (four from slot), added (the tile that completes a pong).
void SendZhiGang(Table& c, int slot);
void SendAnGang(Table& c, int slot);
void SendXuGang(Table& c, int slot);
// The win claim; leaves ClaimSent as it is.
void SendHu(Table& c);

} // namespace torvelle::play

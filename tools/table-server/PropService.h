#pragma once
// The table's props (--props): the user records let the client start its
// prop plug-in; a prop the client uses (45) comes back as the table's
// notice (44); after each hand's settlement the winner gets a chest with a
// prize (46).
#include "Frames.h"

#include <QString>

class QCommandLineOption;

namespace tableserver {

// --props: the table has props and chests.
QCommandLineOption PropsOption();

// The notice of a prop used by `user` on `target` (seat bits).
Frame propNotice(const Frame& use, std::uint8_t user, const QString& userName);
// The hand's chest: the winner's seat bit and its prize; none for a drawn
// hand.
Frame handPrizes(int winner, std::uint8_t winnerBit);

} // namespace tableserver

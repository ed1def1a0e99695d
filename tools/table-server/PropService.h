#pragma once
// The table's props (--props): the user records let the client start its
// prop plug-in; a prop the client uses (45) comes back as the table's
// notice (44); the robots use props now and then (44); at the end of each
// hand, before its settlement frames, the winner gets a chest with a prize
// (46).
#include "Frames.h"

#include <QString>

#include <optional>
#include <random>

class QCommandLineOption;

namespace tableserver {

// --props: the table has props and chests.
QCommandLineOption PropsOption();

// The notice of a prop used by `user` on `target` (seat bits).
Frame propNotice(const Frame& use, std::uint8_t user, const QString& userName);
// The hand's chest: the winner's seat bit and its prize; none for a drawn
// hand.
Frame handPrizes(int winner, std::uint8_t winnerBit);

// The robots' props: now and then a robot about to discard gives the
// player a flower. Its own random numbers, so that the deals do not change.
class RobotProps {
public:
    explicit RobotProps(std::uint64_t seed) : rng_(seed ^ 0x9E3779B97F4A7C15ULL) {}
    // The notice of a prop the robot uses on its turn, or nothing this turn.
    std::optional<Frame> turn(std::uint8_t robotBit, const QString& robotName, std::uint8_t targetBit);

private:
    std::mt19937_64 rng_;
};

} // namespace tableserver

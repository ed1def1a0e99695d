/*
 * Builds the table's prop frames: the notice echoing a prop the client used, the end-of-hand
 * chest, and the robots' occasional flower. A client's use frame is decoded and re-encoded as a
 * notice with the user's seat bit and a text built from the user name. RobotProps draws only from
 * its own generator.
 */
#include "PropService.h"

#include "wire/PropFrames.h"

#include <QCommandLineOption>

namespace tableserver {

namespace {
constexpr std::uint32_t ChestGold = 100;
constexpr std::uint8_t FlowerProp = 1;
constexpr int RobotPropTurns = 6;   // one turn in this many, on average

QString flowerText(const QString& userName) { return userName + QStringLiteral("送出了一朵鲜花"); }
} // namespace

QCommandLineOption PropsOption()
{
    return QCommandLineOption("props", "The table has props: plug-in records, prop notices and chests.");
}

Frame propNotice(const Frame& use, std::uint8_t user, const QString& userName)
{
    const auto u = wire::prop::DecodePropUse(use);
    return wire::prop::EncodePropNotice({u.prop, user, u.target, flowerText(userName)});
}

Frame handPrizes(int winner, std::uint8_t winnerBit)
{
    // A drawn hand still gets a prizes frame, with an empty list.
    if (winner < 0)
        return wire::prop::EncodeHandPrizes({});
    return wire::prop::EncodeHandPrizes({{winnerBit, ChestGold, QStringLiteral("香烟1根")}});
}

std::optional<Frame> RobotProps::turn(std::uint8_t robotBit, const QString& robotName, std::uint8_t targetBit)
{
    // Draws 0 to 5 uniformly and acts only on 0, so about one turn in six.
    if (std::uniform_int_distribution<int>(0, RobotPropTurns - 1)(rng_) != 0)
        return std::nullopt;
    return wire::prop::EncodePropNotice({FlowerProp, robotBit, targetBit, flowerText(robotName)});
}

} // namespace tableserver

#include "PropService.h"

#include "wire/PropFrames.h"

#include <QCommandLineOption>

namespace tableserver {

namespace {
constexpr std::uint32_t ChestGold = 100;
}

QCommandLineOption PropsOption()
{
    return QCommandLineOption("props", "The table has props: plug-in records, prop notices and chests.");
}

Frame propNotice(const Frame& use, std::uint8_t user, const QString& userName)
{
    const auto u = wire::prop::DecodePropUse(use);
    return wire::prop::EncodePropNotice({u.prop, user, u.target, userName + QStringLiteral("送出了一朵鲜花")});
}

Frame handPrizes(int winner, std::uint8_t winnerBit)
{
    if (winner < 0)
        return wire::prop::EncodeHandPrizes({});
    return wire::prop::EncodeHandPrizes({{winnerBit, ChestGold, QStringLiteral("香烟1根")}});
}

} // namespace tableserver

#pragma once
// The picture of the stand-in advertisement pages: a gold coin turning,
// 40 x 40, four frames looping for ever on a see-through ground.
#include <QByteArray>

namespace picgen {

inline constexpr int AdCoinSide = 40;
// The coin's face, 0xRRGGBB.
inline constexpr unsigned AdCoinGold = 0xF0B400;

QByteArray adCoinGif();

} // namespace picgen

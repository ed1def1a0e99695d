#pragma once
// The advertisement pages the stand-in server serves, small real pages in
// the manner of the platform's: a coloured ground, the turning coin
// (/ad/coin.gif) and a line of Chinese text. The table page and its
// seat-change page say their character set (UTF-8) in the reply's header;
// the two banner pages are GBK and say so only in their <meta>.
#include <QByteArray>

namespace tableserver {

struct AdPage {
    QByteArray body;
    QByteArray type;   // the Content-Type
};

// The page or picture at an advertisement path; an empty body when there is
// none.
AdPage adPageFor(const QByteArray& path);

// The page grounds and the banners' text colour, 0xRRGGBB.
inline constexpr unsigned TableAdGround = 0x1F5F3F;
inline constexpr unsigned BannerGround = 0x8B1A1A;
inline constexpr unsigned SeatChangeGround = 0x203C78;

} // namespace tableserver

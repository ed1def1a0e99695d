/*
 * Builds and parses the prop plug-in frames. Each encoder starts from a zero frame with only the
 * type byte set and writes body fields at the offsets that its decoder reads.
 */
#include "wire/PropFrames.h"

#include "wire/Gbk.h"

#include <algorithm>

namespace torvelle::wire::prop {

namespace {

constexpr int NoticeText = 20;
// 260 - 20 - 1 = 239 bytes of text, so byte 259 stays zero.
constexpr int NoticeTextBytes = frameoff::BodyEnd - NoticeText - 1;
constexpr int WinnerSize = 48;
// A winner record is 1 seat byte + 4 gold bytes + 43 text bytes = 48.
constexpr int PrizeTextBytes = WinnerSize - 5;

MsgFrame typed(int type)
{
    MsgFrame f;
    f[frameoff::Type] = static_cast<uint8_t>(type);
    return f;
}

} // namespace

MsgFrame EncodePropUse(const PropUse& u)
{
    MsgFrame f = typed(UseType);
    FrameWriter(f, frameoff::Body).u8(u.prop).u8(u.target);
    return f;
}

PropUse DecodePropUse(const MsgFrame& f)
{
    FrameReader r(f, frameoff::Body);
    PropUse u;
    u.prop = r.u8();
    u.target = r.u8();
    return u;
}

MsgFrame EncodePropNotice(const PropNotice& n)
{
    MsgFrame f = typed(NoticeType);
    FrameWriter(f, frameoff::Body).u8(n.prop).u8(n.user).u8(n.target);
    FrameWriter(f, NoticeText).bytes(gbk::encodeUpTo(n.text, NoticeTextBytes));
    return f;
}

PropNotice DecodePropNotice(const MsgFrame& f)
{
    FrameReader r(f, frameoff::Body);
    PropNotice n;
    n.prop = r.u8();
    n.user = r.u8();
    n.target = r.u8();
    r.seek(NoticeText);
    n.text = r.gbkMixedText(NoticeTextBytes);
    return n;
}

MsgFrame EncodeHandPrizes(const QList<PrizeWinner>& winners)
{
    MsgFrame f = typed(PrizeType);
    const int n = std::min<int>(int(winners.size()), MaxPrizeWinners);
    f[frameoff::Body] = static_cast<uint8_t>(n);
    for (int i = 0; i < n; ++i) {
        const PrizeWinner& w = winners[i];
        // The text gets one byte fewer than its field, 42 bytes, so the field's last byte stays
        // zero after it.
        FrameWriter(f, frameoff::Body + 1 + WinnerSize * i).u8(w.seatBit).le32(w.gold)
            .bytes(gbk::encodeUpTo(w.prize, PrizeTextBytes - 1));
    }
    return f;
}

QList<PrizeWinner> DecodeHandPrizes(const MsgFrame& f)
{
    QList<PrizeWinner> out;
    // The count byte is capped at three, so records sit at 17, 65 and 113, and the last one ends
    // at byte 160.
    const int n = std::min<int>(f[frameoff::Body], MaxPrizeWinners);
    for (int i = 0; i < n; ++i) {
        FrameReader r(f, frameoff::Body + 1 + WinnerSize * i);
        PrizeWinner w;
        w.seatBit = r.u8();
        w.gold = r.le32();
        w.prize = r.gbkMixedText(PrizeTextBytes);
        out << w;
    }
    return out;
}

} // namespace torvelle::wire::prop

#include "wire/MatchMessages.h"

#include "wire/Gbk.h"
#include "wire/MatchFrames.h"
#include "wire/MessageType.h"

#include <algorithm>

namespace torvelle::wire {

namespace {

MsgFrame frameOf(MsgType t)
{
    MsgFrame f;
    f[frameoff::Type] = TypeByte(t);
    return f;
}

// Sign-list entries are nine bytes (id, start, state) and schedule entries fourteen (id, start,
// duration, 16-bit pool), both starting right after the count byte at 16.
constexpr int SignEntryAt = 17, SignEntrySize = 9;
constexpr int ListEntryAt = 17, ListEntrySize = 14;
constexpr int DigestAt = 16, DigestLast = 47, UrlAt = 48, UrlLast = 255;

// A GBK text read from `first` while the position is at most `last`; a lead
// byte takes the next one along. `stop` is where the scan ended: the zero
// byte, or the first position past `last`.
struct Scan {
    QString text;
    int stop = 0;
    bool zero = false;
};

Scan scanText(const MsgFrame& f, int first, int last)
{
    Scan s;
    QByteArray bytes;
    int i = first;
    while (i <= last) {
        const uint8_t b = f[std::size_t(i)];
        if (b == 0) {
            s.zero = true;
            break;
        }
        bytes += char(b);
        // Unlike FrameText, the trail byte is taken only when it lies inside the frame, but the
        // position still advances by two.
        if (b >= 0x80 && i + 1 < FrameSize)
            bytes += char(f[std::size_t(i + 1)]);
        i += b >= 0x80 ? 2 : 1;
    }
    // stop is last+1, or last+2 when a lead byte sat on last.
    s.stop = i;
    // A text that fills its whole range still counts as ended when the byte at stop lies inside
    // the frame and is zero, so such a URL can still carry a room base.
    if (!s.zero && i < FrameSize && f[std::size_t(i)] == 0)
        s.zero = true;
    s.text = gbk::decode(bytes);
    return s;
}

} // namespace

MatchSignReply DecodeMatchSignReply(const MsgFrame& f)
{
    return MatchSignReply{FrameLong(f, 16), FrameLong(f, 20), f[24], FrameWord(f, 25),
                          FrameLong(f, 27), FrameText(f, 31, 255)};
}

MsgFrame EncodeMatchSignReply(const MatchSignReply& m)
{
    MsgFrame f = frameOf(MsgType::MatchSign);
    PutFrameLong(f, 16, m.id);
    PutFrameLong(f, 20, m.start);
    f[24] = m.result;
    PutFrameWord(f, 25, m.signNum);
    PutFrameLong(f, 27, m.pool);
    PutFrameText(f, 31, 255, m.text);
    return f;
}

MatchUnsign DecodeMatchUnsign(const MsgFrame& f)
{
    return MatchUnsign{FrameLong(f, 16), FrameLong(f, 20), f[24], FrameText(f, 25, 255)};
}

MsgFrame EncodeMatchUnsign(const MatchUnsign& m)
{
    MsgFrame f = frameOf(MsgType::MatchUnsign);
    PutFrameLong(f, 16, m.id);
    PutFrameLong(f, 20, m.start);
    f[24] = m.result;
    PutFrameText(f, 25, 255, m.text);
    return f;
}

MySignList DecodeMySignList(const MsgFrame& f)
{
    MySignList m;
    const int n = std::min<int>(f[16], MySignList::MaxEntries);
    for (int k = 0; k < n; ++k) {
        const int p = SignEntryAt + SignEntrySize * k;
        m.entries.push_back({FrameLong(f, p), FrameLong(f, p + 4), f[std::size_t(p + 8)]});
    }
    return m;
}

MsgFrame EncodeMySignList(const MySignList& m)
{
    MsgFrame f = frameOf(MsgType::MySignList);
    const int n = std::min<int>(int(m.entries.size()), MySignList::MaxEntries);
    f[16] = uint8_t(n);
    for (int k = 0; k < n; ++k) {
        const int p = SignEntryAt + SignEntrySize * k;
        PutFrameLong(f, p, m.entries[std::size_t(k)].id);
        PutFrameLong(f, p + 4, m.entries[std::size_t(k)].start);
        f[std::size_t(p + 8)] = m.entries[std::size_t(k)].state;
    }
    return f;
}

MatchConfig DecodeMatchConfig(const MsgFrame& f)
{
    MatchConfig m;
    m.digest = scanText(f, DigestAt, DigestLast).text;
    const Scan url = scanText(f, UrlAt, UrlLast);
    m.url = url.text;
    m.hasRoomBase = url.zero;
    if (url.zero)
        m.roomBase = static_cast<uint32_t>(FrameLong(f, url.stop + 4));
    return m;
}

MsgFrame EncodeMatchConfig(const MatchConfig& m)
{
    MsgFrame f = frameOf(MsgType::MatchConfig);
    PutFrameText(f, DigestAt, DigestLast, m.digest);
    // The URL keeps room for its zero byte and the room base behind it.
    const QByteArray url = gbk::encodeUpTo(m.url, UrlLast - UrlAt + 1);
    PutFrameText(f, UrlAt, UrlLast, m.url);
    // Byte UrlAt + url.size() is where the URL's zero byte falls; the room base is written only
    // when its last byte, at that position + 7, lies before FrameSize.
    if (m.hasRoomBase && UrlAt + url.size() + 7 < FrameSize)
        PutFrameLong(f, UrlAt + int(url.size()) + 4, static_cast<int32_t>(m.roomBase));
    return f;
}

ServerClock DecodeServerClock(const MsgFrame& f) { return ServerClock{FrameLong(f, 16)}; }

MsgFrame EncodeServerClock(const ServerClock& m)
{
    MsgFrame f = frameOf(MsgType::ServerTime);
    PutFrameLong(f, 16, m.seconds);
    return f;
}

MatchList DecodeMatchList(const MsgFrame& f)
{
    MatchList m;
    // count keeps byte 16 as sent, so a count of 20 is kept while only 18 entries are read.
    m.count = f[16];
    const int n = std::min(m.count, MatchList::MaxEntries);
    for (int i = 0; i < n; ++i) {
        const int p = ListEntryAt + ListEntrySize * i;
        MatchList::Entry e;
        e.id = FrameLong(f, p);
        // Byte p+7 is the top byte of the start; above 0x7F it marks a match without a run, and
        // start is left 0.
        e.hasRun = f[std::size_t(p + 7)] <= 0x7F;
        e.start = e.hasRun ? FrameLong(f, p + 4) : 0;
        e.duration = FrameLong(f, p + 8);
        e.pool = FrameWord(f, p + 12);
        m.entries.push_back(e);
    }
    return m;
}

MsgFrame EncodeMatchList(const MatchList& m)
{
    MsgFrame f = frameOf(MsgType::MatchList);
    // Byte 16 carries m.count as given, independent of how many entries are written below.
    f[16] = uint8_t(m.count);
    const int n = std::min<int>(int(m.entries.size()), MatchList::MaxEntries);
    for (int i = 0; i < n; ++i) {
        const MatchList::Entry& e = m.entries[std::size_t(i)];
        const int p = ListEntryAt + ListEntrySize * i;
        PutFrameLong(f, p, e.id);
        // -1 has the top byte 0xFF, which DecodeMatchList reads back as hasRun false.
        PutFrameLong(f, p + 4, e.hasRun ? e.start : -1);
        PutFrameLong(f, p + 8, e.duration);
        PutFrameWord(f, p + 12, e.pool);
    }
    return f;
}

AutoSignTime DecodeAutoSignTime(const MsgFrame& f) { return AutoSignTime{FrameLong(f, 16)}; }

MsgFrame EncodeAutoSignTime(const AutoSignTime& m)
{
    MsgFrame f = frameOf(MsgType::AutoSignTime);
    PutFrameLong(f, 16, m.seconds);
    return f;
}

MsgFrame EncodeSignRequest(int32_t id)
{
    MsgFrame f = frameOf(MsgType::MatchSign);
    PutFrameLong(f, 16, id);
    return f;
}

MsgFrame EncodeSortRequest(int32_t id)
{
    MsgFrame f = frameOf(MsgType::SortList);
    PutFrameLong(f, 16, id);
    return f;
}

MsgFrame EncodeTimeRequest() { return frameOf(MsgType::ServerTime); }

// Sign-up and ranking requests both carry their id at 16..19, so one reader serves both.
int32_t DecodeRequestId(const MsgFrame& f) { return FrameLong(f, 16); }

} // namespace torvelle::wire

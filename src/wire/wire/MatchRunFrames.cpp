#include "wire/MatchRunFrames.h"

#include "wire/Gbk.h"
#include "wire/LogCategory.h"

namespace torvelle::wire {

namespace {

// The message types, byte 3.
constexpr uint8_t TypeRoomStandings = 47, TypeRunState = 75, TypeLivePlace = 77, TypeFinalPlace = 78,
                  TypeRankSlice = 79, TypeNextRun = 83, TypeSignCount = 87, TypeJadePool = 88,
                  TypeChampion = 89, TypeSeatGold = 92;

constexpr int IdAt = 16, StartAt = 20, FieldAt = 24;
constexpr int StateTextAt = 25, StateTextLast = 255;
constexpr int ScoreAt = 28;
constexpr int SliceCountAt = 26, SliceRowsAt = 28, SliceRowSize = 36, SliceNameLen = 32;
constexpr int PoolAfterCountAt = 26;
constexpr int ChampionNameLast = 55, ChampionPrizeAt = 56, ChampionPrizeLast = 255;
constexpr int GoldSignAt = 16, GoldAmountAt = 17, GoldNameAt = 25, GoldNameLen = 17;
constexpr int StandSpareAt = 20, StandCountAt = 24, StandRowsAt = 28, StandRowSize = 28, StandNameLen = 16,
              StandScoreOff = 20, StandPlaceOff = 24;
constexpr int32_t MaxPlace = 32767;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Reads the fields of one frame and remembers whether every number was one
// the protocol carries.
class Fields {
public:
    explicit Fields(const MsgFrame& f) : f_(f) {}
    // A four-byte little-endian number of 0..2^31-1.
    int32_t number(int pos)
    {
        // A set top bit flags the frame and the low 31 bits are returned: 0x80000005 yields 5, and
        // the decoder gives no result.
        const uint32_t v = FrameReader(f_, at(pos)).le32();
        if (v > 0x7FFFFFFFu)
            ok_ = false;
        return int32_t(v & 0x7FFFFFFFu);
    }
    // A two-byte little-endian count of 0..32767.
    int16_t count(int pos)
    {
        const uint16_t v = uint16_t(f_[at(pos)] | f_[at(pos + 1)] << 8);
        if (v > 0x7FFFu)
            ok_ = false;
        return int16_t(v & 0x7FFF);
    }
    int32_t place(int pos)
    {
        // A place passes number's 31-bit check first, then must also stay within MaxPlace: 40000
        // fits 31 bits but rejects the frame.
        const int32_t v = number(pos);
        if (v > MaxPlace)
            ok_ = false;
        return v;
    }
    // GBK text of bytes first..last; a lead byte on `last` takes the next.
    QString text(int first, int last) const { return FrameReader(f_, at(first)).gbkMixedText(at(last - first + 1)); }
    void reject() { ok_ = false; }
    template <class T>
    std::optional<T> result(T&& value) const
    {
        return ok_ ? std::optional<T>(std::forward<T>(value)) : std::nullopt;
    }

private:
    const MsgFrame& f_;
    bool ok_ = true;
};

MsgFrame frameOf(uint8_t type)
{
    MsgFrame f;
    f[frameoff::Type] = type;
    return f;
}

MsgFrame runFrame(uint8_t type, int32_t id, int32_t start)
{
    MsgFrame f = frameOf(type);
    FrameWriter(f, at(IdAt)).le32(uint32_t(id)).le32(uint32_t(start));
    return f;
}

void putWord(MsgFrame& f, int pos, int value)
{
    f[at(pos)] = uint8_t(value & 0xFF);
    f[at(pos + 1)] = uint8_t((value >> 8) & 0xFF);
}

void putText(MsgFrame& f, int from, int last, const QString& text)
{
    // The capacity last - from is one byte short of the field, so putText never writes byte last.
    FrameWriter(f, at(from)).bytes(gbk::encodeUpTo(text, last - from));
}

// A list longer than its frame keeps what fits; the server's mistake is
// logged, the frame is still used.
int cutCount(int count, int most, const char* message)
{
    if (count <= most)
        return count;
    // The frame is still used: a slice announcing 9 rows yields 6, with this warning.
    qCWarning(lcWire) << message << "announces" << count << "entries," << most << "fit in the frame";
    return most;
}

std::optional<RunPlace> decodePlace(const MsgFrame& f)
{
    Fields in(f);
    RunPlace m{in.number(IdAt), in.number(StartAt), in.place(FieldAt), in.number(ScoreAt)};
    return in.result(std::move(m));
}

MsgFrame encodePlace(uint8_t type, const RunPlace& m)
{
    MsgFrame f = runFrame(type, m.id, m.start);
    FrameWriter(f, at(FieldAt)).le32(uint32_t(m.place)).le32(uint32_t(m.score));
    return f;
}

} // namespace

std::optional<RunStateChange> DecodeRunStateChange(const MsgFrame& f)
{
    Fields in(f);
    // The state is the raw byte at 24 and is not range-checked; only the id and start can reject
    // this frame.
    RunStateChange m{in.number(IdAt), in.number(StartAt), f[at(FieldAt)], in.text(StateTextAt, StateTextLast)};
    return in.result(std::move(m));
}

MsgFrame EncodeRunStateChange(const RunStateChange& m)
{
    MsgFrame f = runFrame(TypeRunState, m.id, m.start);
    f[at(FieldAt)] = m.state;
    putText(f, StateTextAt, StateTextLast, m.text);
    return f;
}

std::optional<RunPlace> DecodeLivePlace(const MsgFrame& f) { return decodePlace(f); }
MsgFrame EncodeLivePlace(const RunPlace& m) { return encodePlace(TypeLivePlace, m); }
std::optional<RunPlace> DecodeFinalPlace(const MsgFrame& f) { return decodePlace(f); }
MsgFrame EncodeFinalPlace(const RunPlace& m) { return encodePlace(TypeFinalPlace, m); }

std::optional<RankSlice> DecodeRankSlice(const MsgFrame& f)
{
    Fields in(f);
    // first is the 16-bit count at 24..25; the row count is the 16-bit one at 26..27.
    RankSlice m{in.number(IdAt), in.number(StartAt), in.count(FieldAt), {}};
    const int n = cutCount(in.count(SliceCountAt), RankSliceRows, "message 79");
    // The last row's place must stay within MaxPlace: first 32765 with 6 rows ends at 32770 and
    // rejects the frame, and first 0 rejects too. The rows are still read, and result drops them.
    if (m.first < 1 || m.first + n - 1 > MaxPlace)
        in.reject();
    for (int k = 0; k < n; ++k) {
        const int row = SliceRowsAt + SliceRowSize * k;
        // Row k starts at 28 + 36k with a 32-byte name, then its score; row 5 runs from 208 to
        // 243.
        m.rows.push_back({in.text(row, row + SliceNameLen - 1), in.number(row + SliceNameLen)});
    }
    return in.result(std::move(m));
}

MsgFrame EncodeRankSlice(const RankSlice& m)
{
    MsgFrame f = runFrame(TypeRankSlice, m.id, m.start);
    const int n = std::min(int(m.rows.size()), RankSliceRows);
    putWord(f, FieldAt, m.first);
    putWord(f, SliceCountAt, n);
    for (int k = 0; k < n; ++k) {
        const int row = SliceRowsAt + SliceRowSize * k;
        putText(f, row, row + SliceNameLen - 1, m.rows[at(k)].name);
        FrameWriter(f, at(row + SliceNameLen)).le32(uint32_t(m.rows[at(k)].score));
    }
    return f;
}

std::optional<NextRun> DecodeNextRun(const MsgFrame& f)
{
    Fields in(f);
    NextRun m{in.number(IdAt), std::nullopt, in.number(FieldAt)};
    // The start bypasses Fields: a set top bit means no next run, not a bad frame, so it leaves
    // start empty instead of rejecting.
    const uint32_t start = FrameReader(f, at(StartAt)).le32();
    if (start <= 0x7FFFFFFFu)
        m.start = int32_t(start);
    return in.result(std::move(m));
}

MsgFrame EncodeNextRun(const NextRun& m)
{
    // -1 is 0xFFFFFFFF, whose top bit DecodeNextRun reads as no next run.
    MsgFrame f = runFrame(TypeNextRun, m.id, m.start ? *m.start : -1);
    FrameWriter(f, at(FieldAt)).le32(uint32_t(m.duration));
    return f;
}

std::optional<SignCount> DecodeSignCount(const MsgFrame& f)
{
    Fields in(f);
    SignCount m{in.number(IdAt), in.number(StartAt), in.count(FieldAt), in.number(PoolAfterCountAt)};
    return in.result(std::move(m));
}

MsgFrame EncodeSignCount(const SignCount& m)
{
    MsgFrame f = runFrame(TypeSignCount, m.id, m.start);
    putWord(f, FieldAt, m.count);
    FrameWriter(f, at(PoolAfterCountAt)).le32(uint32_t(m.pool));
    return f;
}

std::optional<JadePool> DecodeJadePool(const MsgFrame& f)
{
    Fields in(f);
    JadePool m{in.number(IdAt), in.number(StartAt), in.number(FieldAt)};
    return in.result(std::move(m));
}

MsgFrame EncodeJadePool(const JadePool& m)
{
    MsgFrame f = runFrame(TypeJadePool, m.id, m.start);
    FrameWriter(f, at(FieldAt)).le32(uint32_t(m.pool));
    return f;
}

std::optional<Champion> DecodeChampion(const MsgFrame& f)
{
    Fields in(f);
    Champion m{in.number(IdAt), in.number(StartAt), in.text(FieldAt, ChampionNameLast),
               in.text(ChampionPrizeAt, ChampionPrizeLast)};
    return in.result(std::move(m));
}

MsgFrame EncodeChampion(const Champion& m)
{
    MsgFrame f = runFrame(TypeChampion, m.id, m.start);
    putText(f, FieldAt, ChampionNameLast, m.name);
    putText(f, ChampionPrizeAt, ChampionPrizeLast, m.prize);
    return f;
}

SeatGoldChange DecodeSeatGoldChange(const MsgFrame& f)
{
    double amount = 0;
    // Builds the value from the eight bytes 17..24, most significant (24) first; amounts above
    // 2^53 round to the nearest double.
    for (int i = 7; i >= 0; --i)
        amount = amount * 256 + f[at(GoldAmountAt + i)];
    // The account is the bytes from 25 up to a zero or 17 bytes, decoded as GBK. Nothing here can
    // reject the frame, so this decoder returns a plain struct.
    const QString account = gbk::decode(FrameReader(f, at(GoldNameAt)).bytesToZero(at(GoldNameLen)));
    // Byte 16 is the sign: any nonzero value negates the amount.
    return {f[at(GoldSignAt)] != 0 ? -amount : amount, account};
}

MsgFrame EncodeSeatGoldChange(const SeatGoldChange& m)
{
    MsgFrame f = frameOf(TypeSeatGold);
    f[at(GoldSignAt)] = m.amount < 0 ? 1 : 0;
    // The magnitude goes out as a 64-bit integer, so any fractional part is dropped.
    FrameWriter(f, at(GoldAmountAt)).le64(uint64_t(m.amount < 0 ? -m.amount : m.amount));
    putText(f, GoldNameAt, GoldNameAt + GoldNameLen - 1, m.account);
    return f;
}

std::optional<RoomStandings> DecodeRoomStandings(const MsgFrame& f)
{
    Fields in(f);
    const int32_t number = in.number(IdAt), spare = in.number(StandSpareAt), count = in.number(StandCountAt);
    // The three header numbers are four bytes on the wire but must fit 16 bits, so anything over
    // 32767 rejects the frame before the masks below.
    if (number > MaxPlace || spare > MaxPlace || count > MaxPlace)
        in.reject();
    RoomStandings m{int16_t(number & 0x7FFF), int16_t(spare & 0x7FFF), {}};
    // result(count) gives 0 once any header read has failed, so a rejected frame reads no rows;
    // otherwise the count is cut to three.
    const int n = cutCount(in.result(int(count)).value_or(0), RoomStandingCount, "message 47");
    for (int k = 0; k < n; ++k) {
        const int row = StandRowsAt + StandRowSize * k;
        // Row k starts at 28 + 28k with a 16-byte single-byte-character name, then the score at
        // +20 and the place at +24.
        m.standings.push_back({FrameReader(f, at(row)).singleByteText(at(StandNameLen)),
                               in.number(row + StandScoreOff), in.number(row + StandPlaceOff)});
    }
    return in.result(std::move(m));
}

MsgFrame EncodeRoomStandings(const RoomStandings& m)
{
    MsgFrame f = frameOf(TypeRoomStandings);
    const int n = std::min(int(m.standings.size()), RoomStandingCount);
    FrameWriter(f, at(IdAt)).le32(uint32_t(m.number)).le32(uint32_t(m.spare)).le32(uint32_t(n));
    for (int k = 0; k < n; ++k) {
        const RoomStanding& s = m.standings[at(k)];
        const int row = StandRowsAt + StandRowSize * k;
        // Names go out as Latin-1, at most 15 bytes, so the sixteenth byte of the name field is
        // never written.
        FrameWriter(f, at(row)).bytes(s.username.toLatin1().left(StandNameLen - 1));
        FrameWriter(f, at(row + StandScoreOff)).le32(uint32_t(s.score)).le32(uint32_t(s.place));
    }
    return f;
}

} // namespace torvelle::wire

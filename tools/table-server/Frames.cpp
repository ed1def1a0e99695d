/*
 * Builds the wire message structs the server sends from its own table state, plus two helpers: one
 * for the snapshot back count and one that rejects nameless logins. The settlement builder writes
 * into a raw column of byte rows through Rows, which maps row numbers and packs little-endian
 * amounts; signs go in separate rows.
 */
#include "Frames.h"

#include "wire/Gbk.h"

#include <algorithm>

namespace tableserver {
namespace {

std::uint64_t magnitude(std::int64_t v)
{
    // Negates in unsigned arithmetic, so even the most negative int64 gets its true magnitude.
    return v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
}

// The settlement column's rows from row `first` on.
class Rows {
public:
    explicit Rows(wire::Settlement& m) : rows_(m.rows) {}
    // Row numbers are offset by the column's first row; callers must stay within the column.
    std::uint8_t& operator[](int row) { return rows_[static_cast<std::size_t>(row - wire::Settlement::FirstRow)]; }
    void le(int first, std::uint64_t value, int width)
    {
        // Writes width bytes, low byte first: 0x0102 with width 8 gives rows 02,01,0,0,0,0,0,0.
        for (int i = 0; i < width; ++i)
            (*this)[first + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void bytes(int first, const QByteArray& b)
    {
        // Copies the encoded bytes as they are, one byte per row.
        for (int i = 0; i < b.size(); ++i)
            (*this)[first + i] = static_cast<std::uint8_t>(b[i]);
    }

private:
    std::array<std::uint8_t, wire::Settlement::Rows>& rows_;
};

} // namespace

wire::UserFrame userInfoMessage(std::uint8_t seat, const UserRecord& u)
{
    wire::UserFrame m;
    m.rawSeat = seat;
    m.ready = u.ready;
    m.noPlugin = true;  // no prop plug-in at this table
    wire::UserRecord& r = m.record;
    r.NickName = u.nickName;
    r.FaceCode = u.faceCode;
    r.SexByte = u.sex;
    // Unsigned counters become doubles, the type the wire record stores.
    r.Points = static_cast<double>(u.points);
    r.Gold = static_cast<double>(u.gold);
    r.LevelTitle = u.levelTitle;
    r.AccountName = u.account;
    r.TagText = u.tag;
    r.VoiceLang = u.voiceLang;
    r.VoiceCode = u.voiceCode;
    r.UserId = static_cast<double>(u.userId);
    r.PlaceName = u.place;
    r.MemberLevel = u.memberLevel;
    r.LoginCount = u.loginCount;
    r.DropCount = u.dropCount;
    r.WinCount = u.winCount;
    r.LossCount = u.lossCount;
    return m;
}

wire::TurnPrompt promptMessage(std::uint8_t seat, const PromptInfo& p)
{
    wire::TurnPrompt m;
    m.seat = seat;
    m.option = p.option;
    // Only the low eight claim bits fit the prompt.
    m.claims = static_cast<std::int16_t>(p.claims & 0xFF);
    m.seconds = static_cast<std::uint8_t>(p.seconds);
    m.kongs = p.kongs;
    if (p.mayDeclare) {
        m.liangOffer = 1;
        // Hints are sent only with a declare offer, and are cut to the frame's hint slots.
        for (std::size_t i = 0; i < p.hints.size() && i < m.hints.size(); ++i)
            m.hints[i] = p.hints[i];
    }
    return m;
}

wire::SeatResult seatResultMessage(std::uint8_t seat, const SeatSettlement& s)
{
    wire::SeatResult m;
    m.seat = seat;
    m.totalScore = s.handAmount();
    // The gold change carries the magnitude only, while totalScore keeps the sign: a total of -300
    // gives a change of 300.
    m.goldChange = static_cast<double>(magnitude(m.totalScore));
    m.subTotal = m.totalScore;
    return m;
}

wire::Settlement settlementMessage(std::uint8_t seat, const Settlement& st, int seatIndex,
                                   const QString& levelTitle)
{
    using namespace settlerow;
    const SeatSettlement& s = st.seats[seatIndex];
    wire::Settlement m;
    m.seat = seat;
    m.baseStake = static_cast<std::int16_t>(st.baseStake);
    m.currency = 1;
    Rows row(m);
    for (int i = 0; i < 4; ++i)
        row[HuKind + i] = static_cast<std::uint8_t>(s.huPaiKind >> (24 - 8 * i));
    row[DiscardedWinner] = s.discardedWinner;
    row[SelfDrawn] = s.selfDrawn;
    row[LastTile] = s.lastTile;
    row[Banker] = s.banker;
    row[DiscardAfterKong] = s.discardAfterKong;
    row[HasWinner] = s.handHasWinner;
    row[Won] = s.won;
    row[Declared] = s.declared;
    row.le(HandAmount, magnitude(s.handAmount()), 8);
    // The sign row is 1 for zero or positive and 2 for negative.
    row[HandSign] = s.handAmount() < 0 ? 2 : 1;
    // The level title is GBK-encoded, at most 16 bytes.
    row.bytes(LevelTitle, torvelle::gbk::encodeUpTo(levelTitle, 16));
    // At most four kongs fit; the third row of each kong is not written.
    const int n = std::min<int>(int(s.kongs.size()), 4);
    row[KongCount] = static_cast<std::uint8_t>(n);
    for (int j = 0; j < n; ++j) {
        row[Kongs + 4 * j] = s.kongs[j].kind;
        row[Kongs + 4 * j + 1] = s.kongs[j].tile;
        row[Kongs + 4 * j + 3] = s.kongs[j].payerBit;
    }
    row[WinOnKongDraw] = s.winOnKongDraw;
    row[HuSign] = s.huAmount < 0 ? 2 : 1;
    row.le(HuAmount, magnitude(s.huAmount), 8);
    return m;
}

wire::SeatSnapshot snapshotMessage(std::uint8_t seat, const SnapshotSeat& s)
{
    wire::SeatSnapshot m;
    m.seat = seat;
    m.riverCount = s.riverCount;
    m.frontCount = s.frontTaken;
    m.backCount = s.backWord;
    // Face-up tiles beyond the frame's entries are dropped.
    for (Tile t : s.faceUp)
        if (m.faceUpCount < wire::SeatSnapshot::Entries)
            m.faceUp[static_cast<std::size_t>(m.faceUpCount++)] = t;
    // The frame holds 24 entries, the face-up tiles first.
    for (Tile t : s.concealed)
        if (m.concealedCount < wire::SeatSnapshot::HandPlaces
            && m.faceUpCount + m.concealedCount < wire::SeatSnapshot::Entries)
            m.concealed[static_cast<std::size_t>(m.concealedCount++)] = t;
    return m;
}

int snapshotBackWord(int backTaken)
{
    // Reduces to 0..83 even for negative input; 0 gives 83, 1 gives 4 and 2 gives 81.
    const int b = ((backTaken % 84) + 84) % 84;
    return b % 2 == 0 ? (83 - b + 84) % 84 : (5 - b + 84) % 84;
}

std::optional<wire::LoginOut> loginOf(const Frame& f)
{
    std::optional<wire::LoginOut> login = wire::DecodeLogin(f);
    // A decoded login with an empty user name counts as no login.
    if (login && login->userName.isEmpty())
        return std::nullopt;
    return login;
}

} // namespace tableserver

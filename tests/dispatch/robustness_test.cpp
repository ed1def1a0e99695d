// Random frames through the receiver and the dispatcher: random bytes to a
// fresh client, and frames shaped like the server's to a seated table. No
// frame may end in a contained fault (a bad index is a checked case with its
// own outcome), and after every frame the table keeps its bounds.
// The CI run feeds 20,000 frames of each; set TORVELLE_DISPATCH_FRAMES (for
// example to 1000000) to feed more, preferably in the sanitizer build, and
// TORVELLE_DISPATCH_SEED to draw other frames.
#include "dispatch_fixture.h"
#include "match/MatchMessages.h"
#include "platform/Faults.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"

#include <memory>
#include <random>

namespace torvelle::testing {
namespace {

// A fresh client; a seated one (the three seat bits given, logged in, the
// table reset for a hand); or a seated one that only watches.
enum class Kind { Fresh, Seated, Watching };

struct Table {
    fake::FakeWorld w;
    Client c{w.platform()};
    explicit Table(Kind kind)
    {
        w.hall().setPresent(QStringLiteral("Vemba山庄"));
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);   // as start-up leaves them
        match::WireMatch(c);
        if (kind == Kind::Fresh)
            return;
        c.conn.WatchMode = kind == Kind::Watching ? True : False;
        // The match data known, so that the match messages reach their branches.
        c.match.Md5_Server = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
        c.match.MatchFileUrl = QStringLiteral("http://127.0.0.1/m.xml");
        c.match.MatchDataReady = c.match.MatchFileParsed = c.match.MatchUIReady = True;
        for (int32_t id : {1, 0x11, 0x15}) {
            match::MatchItem e;
            e.CId = id;
            e.StratTime = QStringLiteral("08:00:00");
            e.CSigned = 1;
            c.match.CurMatch.push_back(e);
        }
        c.match.CurMatchNum = 3;
        auto& p = c.table.Players;
        p[0].SeatBit = 2;
        p[1].SeatBit = 1;
        p[2].SeatBit = 4;
        c.conn.HandRunning = True;
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
    }
};

// The bounds of the table state that every frame leaves intact: hand slots
// and the cursors into them within the 18 slots, pictures within the 84
// tiles, at most 24 of the right-hand seat's discards. Empty when they hold.
std::string brokenBounds(const TableState& t)
{
    std::string out;
    auto check = [&out](bool ok, const std::string& what) {
        if (!ok)
            out += what + "; ";
    };
    for (int s = 0; s < 3; ++s) {
        const PlayerState& p = t.Players[static_cast<std::size_t>(s)];
        const std::string seat = "seat " + std::to_string(s) + " (HandStart " + std::to_string(p.HandStart)
            + ", MeldEnd " + std::to_string(p.MeldEnd) + ", sum " + std::to_string(p.sum) + ") ";
        check(p.HandStart >= 0 && p.HandStart < HandSlots, seat + "HandStart");
        check(p.MeldEnd >= 0 && p.MeldEnd < HandSlots, seat + "MeldEnd");
        check(p.sum >= 0 && p.HandStart + p.sum <= HandSlots, seat + "sum");
        for (const TileSlot& slot : p.Hand)
            check(slot.Img >= -1 && slot.Img < TileCount, seat + "slot picture " + std::to_string(slot.Img));
    }
    check(t.RiverCount >= 0 && t.RiverCount <= static_cast<int>(t.RiverImgs.size()),
          "RiverCount " + std::to_string(t.RiverCount));
    return out;
}

// The match data's bounds: at most the 18 schedule entries a frame holds,
// and rankings of places 1..32767 (with the unused element 0).
std::string brokenMatchBounds(const match::MatchState& m)
{
    std::string out;
    if (m.CurMatchNum < 0 || m.CurMatchNum > 18 || int(m.CurMatch.size()) != m.CurMatchNum + 1)
        out += "schedule of " + std::to_string(m.CurMatchNum) + "; ";
    for (const match::MatchItem& e : m.CurMatch)
        if (e.SortList.empty() || e.SortList.size() > 32768)
            out += "ranking of " + std::to_string(e.SortList.size()) + " rows; ";
    return out;
}

std::string hex(const MsgFrame& f)
{
    return QByteArray(reinterpret_cast<const char*>(f.bytes.data()), static_cast<qsizetype>(f.bytes.size()))
        .left(32)
        .toHex(' ')
        .toStdString();
}

long framesToFeed()
{
    const QByteArray v = qgetenv("TORVELLE_DISPATCH_FRAMES");
    return v.isEmpty() ? 20000 : v.toLong();
}

unsigned seed()
{
    const QByteArray v = qgetenv("TORVELLE_DISPATCH_SEED");
    return v.isEmpty() ? 20240501u : v.toUInt();
}

const int knownTypes[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 29, 40,
                          44, 45, 46, 47, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88,
                          89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};

// Random bytes; every second frame of a type the dispatcher knows.
MsgFrame randomFrame(std::mt19937& rng, long i)
{
    MsgFrame f;
    for (auto& b : f.bytes)
        b = static_cast<uint8_t>(rng());
    if (i % 2 == 0)
        f[3] = static_cast<uint8_t>(knownTypes[rng() % std::size(knownTypes)]);
    return f;
}

// Shaped like the server's frames, to reach deeper into a hand: a known
// type, a seat bit of the three seats, a small b4, and words and the first
// body bytes drawn from tile codes, small counts and action bits.
MsgFrame shapedFrame(std::mt19937& rng, long i)
{
    static const int values[] = {0x11, 0x15, 0x17, 0x21, 0x25, 0x29, 0x41, 0x45, 0x49, 0x81, 0x85,
                                 0x89, 0, 1, 2, 3, 4, 8, 16, 32, 64, 128};
    auto value = [&] { return values[rng() % std::size(values)]; };
    MsgFrame f = randomFrame(rng, i);
    f[3] = static_cast<uint8_t>(knownTypes[rng() % std::size(knownTypes)]);
    f[6] = static_cast<uint8_t>(1 << (rng() % 3));
    f[7] = static_cast<uint8_t>(rng() % 16);
    for (int k = 0; k < 4; ++k)
        f.setWord(k, value());
    for (std::size_t k = 16; k < 64; ++k)
        if (rng() % 2)
            f[k] = static_cast<uint8_t>(value());
    return f;
}

// Feeds the frames the way the tick's receive job does, and lets what the
// client sent go out as the send job would (a full ring is a fault); a
// table whose program ended is replaced by a fresh one. Returns how many
// ended.
int feedFrames(MsgFrame (*frame)(std::mt19937&, long), Kind kind)
{
    std::mt19937 rng(seed());
    auto table = std::make_unique<Table>(kind);
    int fresh = 0;
    const long n = framesToFeed();
    for (long i = 0; i < n; ++i) {
        const MsgFrame f = frame(rng, i);
        const long faults = ContainedFaults();
        try {
            for (uint8_t b : f.bytes)
                table->c.conn.RecvRing.putByte(b);
            if (const auto taken = connection::RecvFrame(table->c))
                dispatch::MsgDecode(table->c, *taken);
            table->c.conn.SendRing.reset();
        } catch (const fake::ProgramEnded&) {
            table = std::make_unique<Table>(kind);
            ++fresh;
        }
        EXPECT_EQ(ContainedFaults(), faults) << "frame " << i << ": " << hex(f) << "\n" << LastFault().toStdString();
        const std::string broken = brokenBounds(table->c.table) + brokenMatchBounds(table->c.match);
        EXPECT_EQ(broken, "") << "frame " << i << ": " << hex(f);
        if (ContainedFaults() != faults || !broken.empty())
            break;
    }
    return fresh;
}

TEST(DispatchRobustness, RandomFramesNeverBreakTheClient)
{
    EXPECT_GT(feedFrames(randomFrame, Kind::Fresh), 0);
}

TEST(DispatchRobustness, ShapedFramesNeverBreakASeatedTable)
{
    EXPECT_GT(feedFrames(shapedFrame, Kind::Seated), 0);
}

TEST(DispatchRobustness, ShapedFramesNeverBreakAWatchersTable)
{
    EXPECT_GT(feedFrames(shapedFrame, Kind::Watching), 0);
}

} // namespace
} // namespace torvelle::testing

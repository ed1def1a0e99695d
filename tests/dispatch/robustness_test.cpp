// Random frames through the receiver and the dispatcher of a fresh client.
// No frame may end in a contained fault (a bad index is a checked case with
// its own outcome), and after every frame the table keeps its bounds.
// The CI run feeds 20,000 frames; set TORVELLE_DISPATCH_FRAMES (for example
// to 1000000) to feed more, preferably in the sanitizer build, and
// TORVELLE_DISPATCH_SEED to draw other frames.
#include "dispatch_fixture.h"
#include "platform/Faults.h"

#include <memory>
#include <random>

namespace torvelle::testing {
namespace {

struct Table {
    fake::FakeWorld w;
    Client c{w.platform()};
    Table()
    {
        w.hall().setPresent(QStringLiteral("Vemba山庄"));
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);   // as start-up leaves them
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

TEST(DispatchRobustness, RandomFramesNeverBreakTheClient)
{
    static const int known[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 29, 40,
                                44, 45, 46, 47, 72, 80, 99};
    std::mt19937 rng(seed());
    auto table = std::make_unique<Table>();
    int fresh = 0;
    const long n = framesToFeed();
    for (long i = 0; i < n; ++i) {
        MsgFrame f;
        for (auto& b : f.bytes)
            b = static_cast<uint8_t>(rng());
        if (i % 2 == 0)
            f[3] = static_cast<uint8_t>(known[rng() % std::size(known)]);
        const long faults = ContainedFaults();
        try {
            for (uint8_t b : f.bytes)
                table->c.conn.RecvRing.putByte(b);
            connection::RecvFrame(table->c);
            dispatch::MsgDecode(table->c, table->c.conn.MsgHead);
        } catch (const fake::ProgramEnded&) {
            table = std::make_unique<Table>();
            ++fresh;
        }
        ASSERT_EQ(ContainedFaults(), faults) << "frame " << i << ": " << hex(f) << "\n" << LastFault().toStdString();
        const std::string broken = brokenBounds(table->c.table);
        ASSERT_EQ(broken, "") << "frame " << i << ": " << hex(f);
    }
    EXPECT_GT(fresh, 0);
}

} // namespace
} // namespace torvelle::testing

// Random frames through the receiver and the dispatcher of a fresh client.
// The CI run feeds 20,000 frames; set TORVELLE_DISPATCH_FRAMES (for example
// to 1000000) to feed more, preferably in the sanitizer build.
#include "dispatch_fixture.h"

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

long framesToFeed()
{
    const QByteArray v = qgetenv("TORVELLE_DISPATCH_FRAMES");
    return v.isEmpty() ? 20000 : v.toLong();
}

TEST(DispatchRobustness, RandomFramesNeverBreakTheClient)
{
    static const int known[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 29, 40,
                                44, 45, 46, 47, 72, 80, 99};
    std::mt19937 rng(20240501);
    auto table = std::make_unique<Table>();
    int fresh = 0;
    const long n = framesToFeed();
    for (long i = 0; i < n; ++i) {
        MsgFrame f;
        for (auto& b : f.bytes)
            b = static_cast<uint8_t>(rng());
        if (i % 2 == 0)
            f[3] = static_cast<uint8_t>(known[rng() % std::size(known)]);
        try {
            for (uint8_t b : f.bytes)
                table->c.conn.RecvRing.putByte(b);
            connection::RecvFrame(table->c);
            dispatch::MsgDecode(table->c, table->c.conn.MsgHead);
        } catch (const fake::ProgramEnded&) {
            table = std::make_unique<Table>();
            ++fresh;
        }
    }
    EXPECT_GT(fresh, 0);
}

} // namespace
} // namespace torvelle::testing

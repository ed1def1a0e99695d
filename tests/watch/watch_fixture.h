#pragma once
// A watcher's table in the test world: the client watches "alice" (user id
// 1002, seat bit 2) with "bob" on her left (bit 1, voice "27" "10", sex 1)
// and "carol" on her right (bit 4, voice "27" "30", sex 0); the seats come
// from the three user records, a snapshot has been applied.
#include "play/play_fixture.h"
#include "wire/ServerMessages.h"

#include <cmath>
#include <optional>

namespace torvelle::testing {

constexpr uint8_t Alice = 2;

// A tile image as the windows show it at a pause.
struct Shot {
    double left, top, width, height;
    bool front;
    friend bool operator==(const Shot& a, const Shot& b)
    {
        auto near = [](double x, double y) { return std::abs(x - y) < 1e-6; };
        return near(a.left, b.left) && near(a.top, b.top) && near(a.width, b.width) && near(a.height, b.height)
            && a.front == b.front;
    }
};

inline void PrintTo(const Shot& s, std::ostream* os)
{
    *os << "(" << s.left << ", " << s.top << ") " << s.width << " x " << s.height << (s.front ? " front" : "");
}

class WatchTest : public PlayTest {
protected:
    PlayerState& me = t.Players[0];
    PlayerState& bob = t.Players[1];
    PlayerState& carol = t.Players[2];
    const QString voice = QStringLiteral("voice/");

    WatchTest()
    {
        for (auto& p : t.Players)
            p.SeatBit = 0;
        c.conn.WatchMode = True;
        c.dispatch.Users[0].UserId = 1002;
        c.play.FuncSoundOn = True;
        c.play.VoicePath = voice;
        feed(user("alice", Alice, 1002, 0, "", ""));
        feed(user("bob", Bob, 1000, 1, "27", "10"));
        feed(user("carol", Carol, 1001, 0, "27", "30"));
        c.dispatch.Snap.TableSnapDone = True;
        w.sound().clear();
    }

    static MsgFrame user(const char* account, uint8_t bit, double id, int sex, const char* lang, const char* code)
    {
        wire::UserFrame u;
        u.rawSeat = bit;
        u.record.AccountName = QLatin1String(account);
        u.record.NickName = QLatin1String(account);
        u.record.SexByte = static_cast<uint8_t>(sex);
        u.record.VoiceLang = QLatin1String(lang);
        u.record.VoiceCode = QLatin1String(code);
        u.record.UserId = id;
        return wire::EncodeUserFrame(u);
    }

    PlayerState& seat(int r) { return t.Players[static_cast<std::size_t>(r)]; }

    // Relative seat r holds n concealed tiles of `tile` in slots HandStart..,
    // images firstImg.. standing at the hand anchor.
    void give(int r, int n, int firstImg, TileCode tile = 0x11)
    {
        PlayerState& p = seat(r);
        for (int k = 0; k < n; ++k) {
            p.Hand[static_cast<std::size_t>(p.HandStart + k)] = {SlotConcealed, tile, static_cast<int16_t>(firstImg + k)};
            img(firstImg + k).Move(p.HandLeft + 10 * k, p.HandTop, 48, 78);
        }
        p.sum = static_cast<int16_t>(n);
    }

    // The place and size of image i while the display pauses.
    std::vector<Shot> shotsAtPauses(int i, const std::function<void()>& act)
    {
        std::vector<Shot> shots;
        w.loop().setPaintProbe([&] { shots.push_back({img(i).Left, img(i).Top, img(i).Width, img(i).Height, inFront(i)}); });
        act();
        w.loop().setPaintProbe({});
        return shots;
    }

    std::vector<int> sleeps() const { return const_cast<WatchTest*>(this)->w.loop().sleeps(); }
    QStringList clips() { return w.sound().played(); }
    // The voice clips among them (the dispatcher's discard sound left out).
    QStringList voiceClips() { return clips().filter(voice); }
};

} // namespace torvelle::testing

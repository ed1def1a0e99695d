#include "play/StartAnimations.h"

#include "connection/HallWindow.h"
#include "platform/Waits.h"
#include "play/SoundPlayer.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"
#include "view/TilePicture.h"

#include <exception>

namespace torvelle::play {

namespace {

constexpr double StackWait = 0.01;
constexpr double DiceStepWait = 0.002;
constexpr double DiceShowSeconds = 0.6;
constexpr int TumblingFrames = 10;   // SZ_Image(6..15)

// The first stack of each side, upper piece first: image and picture entry.
constexpr std::pair<int, int> FirstStacks[] = {
    {1, 8}, {0, 8}, {23, 44}, {22, 44}, {43, 80}, {42, 80}, {64, 116}, {65, 116}};

// The hand whose start is being shown, and whether the player sits in it.
// The waits below let events run, and one of them may end it (the table
// left puts the hand count back): the animation then stops where it is.
struct ShownHand {
    int16_t ju;
    int16_t inGame;
};
ShownHand shownHand(const Table& c) { return {c.dispatch.JuNum, c.conn.InGame}; }
bool stillShown(const Table& c, const ShownHand& h) { return c.dispatch.JuNum == h.ju && c.conn.InGame == h.inGame; }

void copyTile(Table& c, int to, int from)
{
    auto& f = c.view.MainForm;
    f.MJ_Image(to).setPicture(f.MJ_Image(from).picture());
    f.MJ_Image(to).Visible = true;
}

bool showWall(Table& c)
{
    const ShownHand hand = shownHand(c);
    for (auto [image, entry] : FirstStacks) {
        view::ShowTilePic(c, image, entry);
        c.view.MainForm.MJ_Image(image).Visible = true;
    }
    for (int i = 1; i <= 9; ++i) {
        const int f = 2 * i;
        for (auto [to, from] : {std::pair{f + 1, 1}, {f, 0}, {f + 23, 23}, {f + 22, 22},
                                {f + 43, 43}, {f + 42, 42}, {f + 64, 64}, {f + 65, 65}})
            copyTile(c, to, from);
        WaitSeconds(c.platform, StackWait);
        if (!stillShown(c, hand))
            return false;
    }
    for (auto [to, from] : {std::pair{21, 1}, {20, 0}, {63, 43}, {62, 42}})
        copyTile(c, to, from);
    WaitSeconds(c.platform, StackWait);
    return stillShown(c, hand);
}

void resetHandSelection(Table& c)
{
    TableState& t = c.table;
    t.SelImgs = {};
    t.SelTiles = {};
    t.SelMarks = {};
    t.SelCount = 0;
    t.SelFlags = {};
    t.LiangDone = {};
    t.OwnLiang = False;
    t.LiangSend = 0;
    t.AnDaoTimer = 0;
    t.LiangPending = 0;
    c.dispatch.SettleFrames = 0;
}

// A die value as a face index: outside 1..6 counts as 1.
int faceOf(int16_t& die)
{
    if (die < 1 || die > 6)
        die = 1;
    return die - 1;
}

void showDie(Table& c, int die, int sz)
{
    auto& f = c.view.MainForm;
    if (f.Sai_Image.exists(die) && f.SZ_Image.exists(sz))
        f.Sai_Image(die).setPicture(f.SZ_Image(sz).picture());
}

int tumblingFrame(Table& c) { return 6 + int(c.platform.random.rnd() * TumblingFrames); }

void hideDice(Table& c)
{
    for (auto& die : c.view.MainForm.Sai_Image)
        die.Visible = false;
}

// False when the hand ended during the throw (the dice are put away).
bool oneThrow(Table& c, int16_t& first, int16_t& second)
{
    auto& f = c.view.MainForm;
    const ShownHand hand = shownHand(c);
    if (c.play.FuncSoundOn)
        PlayWave(c, c.play.SoundFile[5], false);
    const int a = faceOf(first), b = faceOf(second);
    const int count = 20 + int(c.platform.random.rnd() * 5);
    for (int die = 0; die < 2; ++die) {
        if (!f.Sai_Image.exists(die))
            continue;
        view::PlaceScaled(c.view, f.Sai_Image(die), die == 0 ? 400 : 560, 344);
        f.Sai_Image(die).Visible = true;
    }
    for (int j = 0; j <= count; ++j) {
        showDie(c, 0, tumblingFrame(c));
        showDie(c, 1, tumblingFrame(c));
        if (j == count) {
            showDie(c, 0, a);
            showDie(c, 1, b);
        }
        WaitSeconds(c.platform, DiceStepWait);
        if (!stillShown(c, hand)) {
            hideDice(c);
            return false;
        }
    }
    SleepSeconds(c.platform, DiceShowSeconds);
    hideDice(c);
    return true;
}

} // namespace

void BuildWall(Table& c)
{
    try {
        if (c.play.FuncSoundOn)
            PlayWave(c, c.play.SoundFile[4], false);
        if (!showWall(c))
            return;
        const bool hall = connection::HallThere(c);
        c.conn.HallHwnd = hall ? 1 : 0;
        if (hall)
            connection::PostToFoundHall(c, connection::hallmsgs::NewHand);
        resetHandSelection(c);
    } catch (const std::exception&) {
        connection::RestoreHallAndEnd(c);
    }
}

void ThrowDice(Table& c, int banker, std::array<int16_t, 4>& dice)
{
    c.platform.random.randomize();   // once: the second throw draws on
    if (!oneThrow(c, dice[0], dice[1]) || banker >= 4)
        return;
    SleepSeconds(c.platform, DiceShowSeconds);
    oneThrow(c, dice[2], dice[3]);
}

} // namespace torvelle::play

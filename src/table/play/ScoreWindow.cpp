#include "play/ScoreWindow.h"

#include "play/OwnedWindows.h"
#include "table/Table.h"
#include "view/ControlPictures.h"

namespace torvelle::play {
namespace {

constexpr int ButtonPicture = 977;   // 977 + 2i normal, 978 + 2i hovered

void LoadButtonPicture(Table& c, int index, int id)
{
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, c.boards.Score.Image1(index));
}

} // namespace

void WireScoreWindow(Table& c)
{
    ScoreForm& f = c.boards.Score;
    f.onLoad = [&c] { Score_Load(c); };
    f.onMouseDown = [&c](int, int, double, double) { Score_MouseDown(c); };
    f.onMouseMove = [&c](int, int, double, double) { Score_MouseMove(c); };
    f.Image1.onClick = [&c](int i) { Score_Image1_Click(c, i); };
    f.Image1.onMouseMove = [&c](int i, int, int, double, double) { Score_Image1_MouseMove(c, i); };
    f.State.onScroll = [&c](int i) { Score_State_Scroll(c, i); };
}

void ShowScoreWindow(Table& c)
{
    ShowOwnedWindow(c, c.boards.Score, c.boards.Score.Placed);
}

void Score_Load(Table& c)
{
    ScoreForm& f = c.boards.Score;
    // Its controls keep their design places, so the window keeps its design
    // size on a small screen too (it fits an 800 x 600 one).
    f.Width = 7545;
    f.Height = 8130;
    f.Picture = DesignPicture(c, QStringLiteral("score"));
    f.ScrollGuard = true;
    for (int i = 0; i < 2; ++i) {
        LoadButtonPicture(c, i, ButtonPicture + 2 * i);
        f.Image1(i).Tag = QStringLiteral("0");
    }
}

// A press of any button on the background moves the window with the mouse.
void Score_MouseDown(Table& c) { c.boards.Score.StartSystemMove(); }

void Score_MouseMove(Table& c)
{
    ScoreForm& f = c.boards.Score;
    for (int i = 0; i < 2; ++i) {
        if (f.Image1(i).Tag != QLatin1String("1"))
            continue;
        LoadButtonPicture(c, i, ButtonPicture + 2 * i);
        f.Image1(i).Tag = QStringLiteral("0");
    }
}

void Score_Image1_Click(Table& c, int) { c.boards.Score.Hide(); }

void Score_Image1_MouseMove(Table& c, int index)
{
    ScoreForm& f = c.boards.Score;
    if (!f.Image1.exists(index) || f.Image1(index).Tag != QLatin1String("0"))
        return;
    LoadButtonPicture(c, index, ButtonPicture + 1 + 2 * index);
    f.Image1(index).Tag = QStringLiteral("1");
}

// The three main lists scroll together; the small ones each by itself.
void Score_State_Scroll(Table& c, int index)
{
    ScoreForm& f = c.boards.Score;
    if (index >= 3 || !f.ScrollGuard)
        return;
    f.ScrollGuard = false;
    const int top = f.State(index).topIndex();
    for (int k = 0; k < 3; ++k)
        if (k != index)
            f.State(k).setTopIndex(top);
    f.ScrollGuard = true;
}

} // namespace torvelle::play

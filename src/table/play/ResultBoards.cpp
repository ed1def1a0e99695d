/*
 * Builds the controls of the two result windows. ScoreForm lays out, in pixels, two title-bar
 * images and, for each seat, an avatar, a centred name label and two result lists, taking the
 * seat's places from kScoreColumns. HeroForm only creates its controls and leaves places and looks
 * to design().
 */
#include "play/ResultBoards.h"

namespace torvelle::play {
namespace {

struct SeatColumn {
    int touLeft, idLeft, idWidth, stateLeft, stateWidth, stateHeight;
};
// One row per seat 0..2: avatar left, name left and width, then main-list left, width and height.
// The small list below reuses stateLeft and stateWidth at top 478 with height 50.
constexpr SeatColumn kScoreColumns[3] = {
    {68, 14, 150, 14, 152, 326},
    {230, 184, 142, 178, 150, 328},
    {386, 336, 150, 338, 151, 328},
};

void DesignList(ui::ListBox& list, qint32 foreColor)
{
    list.BackColor = ui::vbRgb(149, 113, 73);
    list.ForeColor = foreColor;
    list.FontName = QStringLiteral("宋体");
    list.FontSize = 9;
    list.FontBold = true;
}

} // namespace

ScoreForm::ScoreForm() : ui::Form(QStringLiteral("Score"))
{
    Caption = QStringLiteral("战绩板");
    ScaleMode = ui::ScalePixels;
    Width = 7545;
    Height = 8130;
    for (int i : {0, 1}) {
        ui::Image& b = Image1.create(i, *this);
        // The two title-bar buttons sit 24 pixels apart, at left 448 and 472, each 18 pixels
        // square.
        b.Move(448 + 24 * i, 10, 18, 18);
        b.Stretch = true;
        b.MousePointer = 99;
        b.Tag = QStringLiteral("0");
    }
    for (int i = 0; i < 3; ++i) {
        const SeatColumn& col = kScoreColumns[i];
        ui::Image& tou = Tou.create(i, *this);
        tou.Move(col.touLeft, 40, 53, 57);
        tou.Stretch = true;
        ui::Label& id = ID.create(i, *this);
        id.Move(col.idLeft, 104, col.idWidth, 14);
        id.Alignment = ui::AlignCenter;
        id.BackStyle = 0;
        id.ForeColor = ui::vbRgb(255, 255, 128);
        id.FontName = QStringLiteral("宋体");
        id.FontSize = 10.5;
        id.FontBold = true;
        id.setCaption(QStringLiteral("玩家%1").arg(i));
        ui::ListBox& main = State.create(i, *this);
        main.Move(col.stateLeft, 136, col.stateWidth, col.stateHeight);
        DesignList(main, 0);
        // The small lists take indices i + 4, so the seats use State 0..2 and 4..6 and State(3) is
        // not created here.
        ui::ListBox& small = State.create(i + 4, *this);
        small.Move(col.stateLeft, 478, col.stateWidth, 50);
        DesignList(small, ui::vbRgb(192, 0, 0));
    }
}

HeroForm::HeroForm() : ui::Form(QStringLiteral("Hero"))
{
    for (int i = 0; i < 2; ++i)
        Image1.create(i, *this);
    for (int i = 0; i < 3; ++i) {
        ID.create(i, *this);
        Tou.create(i, *this);
        sumScore.create(i, *this);
        Grade.create(i, *this);
    }
    // design() runs only after every control exists, since it sets their places, sizes, colours
    // and fonts.
    design();
}

} // namespace torvelle::play

#pragma once
// The two result windows beside the table: the one-hand result (Score) and
// the running hero board (Hero). The user records fill their names and
// avatars; the seat results clear the result lists.
#include "ui/ControlArray.h"
#include "ui/Form.h"

namespace torvelle::play {

// The one-hand result ("战绩板"): per seat the avatar Tou, the name ID, the
// main result list State(i) and the small list State(i + 4); Image1(0)
// minimises, Image1(1) closes (both hide it). The controls keep their design
// places in pixels whatever the scale.
class ScoreForm : public ui::Form {
public:
    ScoreForm();
    ui::ControlArray<ui::ListBox> State{"State"};   // 0..2 and 4..6
    ui::ControlArray<ui::Image> Tou{"Tou"};         // Tag: the face number
    ui::ControlArray<ui::Label> ID{"ID"};
    ui::ControlArray<ui::Image> Image1{"Image1"};   // Tag: "1" while hovered
    // False while the window itself brings the main lists into step.
    bool ScrollGuard = true;
    // The window has been placed over the table once.
    bool Placed = false;
};

class HeroForm : public ui::Form {
public:
    HeroForm();
    ui::ControlArray<ui::Image> Image1{"Image1"};   // 0 minimise, 1 close
    ui::Label Label1{*this, "Label1"};
    ui::ControlArray<ui::Label> ID{"ID"};
    ui::ControlArray<ui::Image> Tou{"Tou"};
    ui::ControlArray<ui::Label> sumScore{"sumScore"};
    ui::ControlArray<ui::ListBox> Grade{"Grade"};
    ui::ListBox Num{*this, "Num"};
    // False while the window itself brings the amount lists to Num's row.
    bool ScrollGuard = true;

private:
    // Places, sizes, colours and fonts of the controls, in pixels.
    void design();
};

struct ResultBoards {
    ScoreForm Score;
    HeroForm Hero;
};

} // namespace torvelle::play

namespace torvelle {
struct Table;
}

namespace torvelle::play {

// The hero window's events: load, hover and close buttons, the rows kept in
// step across the lists, a double-click opening that hand in the result
// window.
void WireHeroWindow(Table& c);
// Opens hand `row + 1` of the history in the result window, in front of the
// hero window.
void OpenHeroRow(Table& c, int row);

} // namespace torvelle::play

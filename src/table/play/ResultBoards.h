#pragma once
// The two result windows beside the table: the one-hand result (Score) and
// the running hero board (Hero). The user records fill their names and
// avatars; the seat results clear the result lists.
#include "ui/ControlArray.h"
#include "ui/Form.h"

namespace torvelle::play {

class ScoreForm : public ui::Form {
public:
    ScoreForm();
    ui::ControlArray<ui::ListBox> State{"State"};   // 0..2 and 4..6
    ui::ControlArray<ui::Image> Tou{"Tou"};         // Tag: the face number
    ui::ControlArray<ui::Label> ID{"ID"};
};

class HeroForm : public ui::Form {
public:
    HeroForm();
    ui::ControlArray<ui::Label> ID{"ID"};
    ui::ControlArray<ui::Image> Tou{"Tou"};
    ui::ControlArray<ui::Label> sumScore{"sumScore"};
    ui::ControlArray<ui::ListBox> Grade{"Grade"};
    ui::ListBox Num{*this, "Num"};
};

struct ResultBoards {
    ScoreForm Score;
    HeroForm Hero;
};

} // namespace torvelle::play

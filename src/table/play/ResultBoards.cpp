#include "play/ResultBoards.h"

namespace torvelle::play {

ScoreForm::ScoreForm() : ui::Form(QStringLiteral("Score"))
{
    for (int i : {0, 1, 2, 4, 5, 6})
        State.create(i, *this);
    for (int i = 0; i < 3; ++i) {
        Tou.create(i, *this);
        ID.create(i, *this);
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
    design();
}

} // namespace torvelle::play

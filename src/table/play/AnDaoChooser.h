#pragma once
// The chooser of the concealed triplets a shown hand (亮倒) keeps face down
// (frmAnDao): the candidates as tile pictures, each toggled by a click, and
// 确定 / 取消. Either button sends the declaration and closes the window;
// the chooser's countdown running out acts as 取消.
#include "ui/ControlArray.h"
#include "ui/Form.h"

#include <array>
#include <memory>

namespace torvelle {
struct Table;
}

namespace torvelle::play {

class AnDaoForm : public ui::Form {
public:
    AnDaoForm();
    // The selection frames and the candidates' tiles; element 0 by design,
    // the others loaded for further candidates.
    ui::ControlArray<ui::Image> Image1{"Image1"};
    ui::ControlArray<ui::Image> Image_pai{"Image_pai"};
    ui::Image imgOK{*this, "imgOK"};
    ui::Image imgCancel{*this, "imgCancel"};
    // Candidate i is chosen to stay hidden.
    std::array<bool, 4> AnDaoSel{};
};

// A fresh chooser with its handlers (the factory of Table::frmAnDao).
std::unique_ptr<AnDaoForm> MakeAnDaoForm(Table& c);

// Opens the chooser over the table window with the candidates AnDaoCands.
void OpenAnDaoChooser(Table& c);
// True while the chooser is shown.
bool AnDaoChooserOpen(const Table& c);

void anDaoDiaoPai(Table& c);
void Image_pai_Click(Table& c, int index);
void imgOK_Click(Table& c);
void imgCancel_Click(Table& c);

} // namespace torvelle::play

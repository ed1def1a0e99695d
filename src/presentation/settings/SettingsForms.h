#pragma once
// The two small windows over the table: the sound settings (four rows of
// picture switches, 确定 and 取消) and the rules text on its panel. Both lay
// out their controls in pixels.
#include "ui/ControlArray.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>

namespace torvelle::settings {

class SoundSettingsForm : public ui::Form {
public:
    static constexpr int Rows = 4;

    SoundSettingsForm() : ui::Form(QStringLiteral("VosSet"))
    {
        ScaleMode = ui::ScalePixels;
        Caption = QStringLiteral("音效设置");
        Width = 221 * 15;
        Height = 331 * 15;
        for (int i = 0; i < Rows; ++i) {
            ui::Image& title = Image1.create(i, *this);
            title.Move(16, 40 + 56 * i, 91, 35);
        }
        Command2.create(0, *this).Move(127, 43, 65, 30);
        Command1.create(0, *this);
        Command1.create(1, *this);
        for (ui::Image* im : {&Command2(0), &Command1(0), &Command1(1)}) {
            im->Stretch = true;   // the pictures take the buttons' size
            im->MousePointer = 99;
        }
    }

    // The row titles' areas, the row switches, and 确定 (0) / 取消 (1).
    ui::ControlArray<ui::Image> Image1{"Image1"};
    ui::ControlArray<ui::Image> Command2{"Command2"};
    ui::ControlArray<ui::Image> Command1{"Command1"};

    // Row i was switched an odd number of times since the window loaded or
    // was last closed with one of its buttons.
    std::array<int16_t, Rows> RowChanged{};
};

class RuleForm : public ui::Form {
public:
    RuleForm() : ui::Form(QStringLiteral("FrmRule"))
    {
        ScaleMode = ui::ScalePixels;
        Caption = QStringLiteral("规则");
        LblInfo.Move(16, 64, 313, 457);
        LblInfo.WordWrap = true;
        LblInfo.FontName = QStringLiteral("MS Sans Serif");
        LblInfo.FontSize = 9.75;
        Imgclose.Move(315, 10, 21, 21);
        Imgclose.Stretch = true;
    }

    ui::Label LblInfo{*this, "LblInfo"};
    ui::Image Imgclose{*this, "Imgclose"};
};

} // namespace torvelle::settings

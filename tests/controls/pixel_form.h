#pragma once
// A shown form measured in pixels, for the controls to lie on.
#include "ui/Form.h"

namespace torvelle::testing {

struct PixelForm : ui::Form {
    explicit PixelForm(int width = 800, int height = 600) : ui::Form(QStringLiteral("F"))
    {
        ScaleMode = ui::ScalePixels;
        Width = width * 15;
        Height = height * 15;
        Visible = true;
    }
};

} // namespace torvelle::testing

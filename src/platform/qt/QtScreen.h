#pragma once
// The primary screen.
#include "platform/Screen.h"

namespace torvelle {

class QtScreen : public Screen {
public:
    int widthPx() const override;
    int heightPx() const override;
};

} // namespace torvelle

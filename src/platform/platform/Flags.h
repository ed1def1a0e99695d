#pragma once
// Flags of the program's state keep the classic convention: True = -1.
#include <cstdint>

namespace torvelle {

constexpr int16_t True = -1;
constexpr int16_t False = 0;

} // namespace torvelle

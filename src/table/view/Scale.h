#pragma once
// Design pixels of the 1024 x 768 table on the screen: lefts and widths times
// XScale, tops and heights times YScale, multiplied in single precision.
#include "view/ViewState.h"

#include <cmath>
#include <cstdint>

namespace torvelle::view {

inline double ScaleX(const ViewState& v, double px) { return double(float(px) * float(v.XScale)); }
inline double ScaleY(const ViewState& v, double px) { return double(float(px) * float(v.YScale)); }
inline bool SmallScreen(const ViewState& v) { return v.XScale < 1.0; }

// A real number rounded to the nearest integer, a half to the even neighbour.
inline int16_t RoundHalfEven(double x) { return static_cast<int16_t>(std::nearbyint(x)); }

// Moves a control to a design place (scaled).
inline void PlaceScaled(const ViewState& v, ui::Control& c, double left, double top)
{
    c.Left = ScaleX(v, left);
    c.Top = ScaleY(v, top);
}
inline void SizeScaled(const ViewState& v, ui::Control& c, double width, double height)
{
    c.Width = ScaleX(v, width);
    c.Height = ScaleY(v, height);
}

} // namespace torvelle::view

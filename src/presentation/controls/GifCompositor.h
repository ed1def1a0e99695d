#pragma once
// Draws a frame of a decoded GIF: composes frames that build on each other
// on the canvas, applying their disposal, colours the strip's indices with
// the frame's palette, and scales to the control by the Stretch rule.
#include "controls/GifImage.h"

#include <QImage>

namespace torvelle::controls {

// Which canvas an animation needs.
enum class CanvasKind { None, Opaque, Masked };
CanvasKind CanvasNeeded(const GifImage& img);

// Makes the canvas of img's size; a canvas too large to make (no pixels or
// more than MaxBitmapPixels) stays null and the frames are drawn straight.
void CreateCanvas(GifImage& img, CanvasKind kind);

// Draws frame n (1-based; 0 draws nothing) onto target, which holds what
// lies under the control, at the display scale; composes on the canvas
// first when there is one. Returns the part of target it drew on, empty
// when it drew nothing.
QRegion RenderFrame(GifImage& img, int n, QImage& target);

// Draws frame n onto target in place of the earlier picture, which covers
// stale; target is see-through elsewhere. Afterwards target shows frame n
// alone; returns the part of it drawn on.
QRegion RepaintFrame(GifImage& img, int n, QImage& target, const QRegion& stale);

// Flips the whole canvas: left-right with flip bit 1, upside down with bit 2.
void FlipCanvas(GifCanvas& canvas, int flip);

// The Stretch rule (0..4): the display scale for a control of w x h pixels,
// and the size the control takes.
void CalcStretch(int stretch, int& w, int& h, CanvasInfo& info);

// To the nearest integer, halves to the even neighbour.
int RoundEven(double v);

} // namespace torvelle::controls

#pragma once
// Drawing the control model: a form and its container tree, in pixels.
#include "ui/Form.h"

#include <QPainter>

namespace torvelle::widgets {

// Paints the form's background, picture and every visible control, windowless
// controls of each container in z-order, then its windowed controls. With a
// region (in the window's pixels), paints only there: the controls that do
// not meet it are left out.
void paintForm(QPainter& p, const ui::Form& form);
void paintForm(QPainter& p, const ui::Form& form, const QRegion& region);

// Paints the controls of one container whose top-left is the painter's
// origin; with a region, those that meet it.
void paintControls(QPainter& p, const ui::Container& c, const QRegion* region = nullptr);

} // namespace torvelle::widgets

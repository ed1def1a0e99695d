#pragma once
// Drawing the control model: a form and its container tree, in pixels.
#include "ui/Form.h"

#include <QPainter>

namespace torvelle::widgets {

// Paints the form's background, picture and every visible control, windowless
// controls of each container in z-order, then its windowed controls.
void paintForm(QPainter& p, const ui::Form& form);

// Paints the controls of one container whose top-left is the painter's origin.
void paintControls(QPainter& p, const ui::Container& c);

} // namespace torvelle::widgets

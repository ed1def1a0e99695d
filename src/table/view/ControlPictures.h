#pragma once
// Loading numbered pictures onto controls: the picture goes through the
// control's own setter, so an image that is not stretched takes its size.
#include "platform/PictureStore.h"
#include "ui/Controls.h"

namespace torvelle::view {

// 1 when set; 0 when the picture is missing or does not decode, and the
// control keeps what it had.
int LoadResPic(const PictureStore& store, int id, const QString& resType, ui::Image& target);
int LoadResPic2(const PictureStore& store, int id, const QString& resType, ui::Image& target);
int LoadResPic(const PictureStore& store, int id, const QString& resType, ui::PictureBox& target);

// A window's own design picture by name (its background, its buttons);
// empty when it is missing or does not decode.
ui::Picture DesignPicture(const PictureStore& store, const QString& name);

} // namespace torvelle::view

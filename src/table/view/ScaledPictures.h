#pragma once
// Pictures that shrink with the table on a small screen: a panel or a cloth
// drawn for the 1024 x 768 design, shown at the size its control takes there.
#include "platform/PictureStore.h"
#include "ui/Picture.h"
#include "ui/Shown.h"

namespace torvelle::view {

struct ViewState;

// The picture at the window's scale (smoothly shrunk); as it is at scale 1.
ui::Picture ScaledPicture(const ViewState& v, ui::Picture picture);
// A design picture by name at the window's scale; empty when it is missing.
ui::Picture ScaledDesignPicture(const ViewState& v, const PictureStore& store, const QString& name);

// A panel's or a window's own picture, decoded when it first opens: one
// that is never opened holds none. Scaled: at the window's scale.
enum class AtScale { Design, Window };
void OpenWithDesignPicture(const ViewState& v, const PictureStore& store, ui::Shown<ui::Picture>& picture,
                           const QString& name, AtScale scale);

} // namespace torvelle::view

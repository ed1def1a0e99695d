/*
 * Resizes design pictures to the window's scale. OpenWithDesignPicture decodes a panel's picture
 * the first time the panel opens and keeps it after that. An empty result stays empty, so the next
 * open tries again.
 */
#include "view/ScaledPictures.h"

#include "platform/Flags.h"
#include "ui/CompactImage.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"

#include <cmath>

namespace torvelle::view {

ui::Picture ScaledPicture(const ViewState& v, ui::Picture picture)
{
    // Null pictures are returned as they are, and so is any picture when both scales are exactly
    // 1.0.
    if (picture.isNull() || (v.XScale == 1.0 && v.YScale == 1.0))
        return picture;
    // Each side is scaled separately and rounded. A 300-pixel width at 0.78125 is 234.375, which
    // becomes 234. The aspect ratio is ignored because the two scales may differ.
    const QSize size(int(std::lround(ScaleX(v, picture.image.width()))),
                     int(std::lround(ScaleY(v, picture.image.height()))));
    picture.image = ui::CompactImage(picture.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return picture;
}

ui::Picture ScaledDesignPicture(const ViewState& v, const PictureStore& store, const QString& name)
{
    return ScaledPicture(v, DesignPicture(store, name));
}

void OpenWithDesignPicture(const ViewState& v, const PictureStore& store, ui::Shown<ui::Picture>& picture,
                           const QString& name, AtScale scale)
{
    // A picture that is already present is kept as it is, so the scale chosen on the first open is
    // the one that stays.
    if (!picture->isNull())
        return;
    picture = scale == AtScale::Window ? ScaledDesignPicture(v, store, name) : DesignPicture(store, name);
}

} // namespace torvelle::view

/*
 * Loads numbered pictures from the store onto image and picture-box controls, and decodes a
 * window's named design pictures.
 */
#include "view/ControlPictures.h"

#include "ui/CompactImage.h"
#include "view/Pictures.h"

namespace torvelle::view {

int LoadResPic(const PictureStore& store, int id, const QString& resType, ui::Image& target)
{
    ui::Picture picture = GetResPic(store, id, resType);
    if (picture.isNull())
        return 0;
    target.setPicture(picture);
    return 1;
}

int LoadResPic2(const PictureStore& store, int id, const QString& resType, ui::Image& target)
{
    return LoadResPic(store, id, resType, target);
}

int LoadResPic(const PictureStore& store, int id, const QString& resType, ui::PictureBox& target)
{
    // Works on a copy of the box's current picture and writes the copy back after the load,
    // whatever the load returned.
    ui::Picture picture = target.Picture;
    const int loaded = LoadResPic(store, id, resType, picture);
    target.Picture = picture;
    return loaded;
}

ui::Picture DesignPicture(const PictureStore& store, const QString& name)
{
    ui::Picture p;
    // The design data is decoded as PNG. A failed decode leaves a null image, which the
    // design-picture code skips.
    p.image = ui::CompactImage(QImage::fromData(store.designData(name), "PNG"));
    return p;
}

} // namespace torvelle::view

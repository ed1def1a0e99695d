#include "ui/ZeroedImage.h"

#include <cstdlib>

namespace torvelle::ui {

QImage ZeroedImage(int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    const size_t bytes = size_t(width) * size_t(height) * 4;
    void* pixels = std::calloc(bytes, 1);
    if (!pixels)
        return {};
    QImage image(static_cast<uchar*>(pixels), width, height, qsizetype(width) * 4,
                 QImage::Format_ARGB32_Premultiplied, [](void* p) { std::free(p); }, pixels);
    if (image.isNull())
        std::free(pixels);   // a picture that was not made does not free it
    return image;
}

} // namespace torvelle::ui

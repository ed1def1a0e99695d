/*
 * Decodes a page picture with QImageReader over an in-memory buffer. The header's size is checked
 * before any frame is read. Frames are then read one at a time, each converted to premultiplied
 * ARGB32 and stored with its delay, until the frame bound, the pixel bound or the end of the data
 * stops it, or the format has no animation.
 */
#include "ui/PagePicture.h"

#include <QBuffer>
#include <QImageReader>

namespace torvelle::ui {

namespace {

bool pageFormat(const QByteArray& format)
{
    return format == "gif" || format == "png" || format == "jpeg" || format == "jpg";
}

} // namespace

PagePicture DecodePagePicture(const QByteArray& bytes, const PictureBounds& bounds)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const qint64 framePixels = qint64(size.width()) * size.height();
    if (!pageFormat(reader.format()) || size.isEmpty() || framePixels > bounds.pixels)
        return {};
    PagePicture picture;
    qint64 used = 0;
    while (int(picture.frames.size()) < bounds.frames) {
        QImage frame;
        if (!reader.read(&frame) || frame.isNull())
            break;
        used += qint64(frame.width()) * frame.height();
        // Pixels add up over all frames: with the default 4,000,000 and frames of 1,000,000
        // pixels, four frames are kept and the fifth is dropped.
        if (used > bounds.pixels)
            break;
        picture.frames.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const int delay = reader.nextImageDelay();
        picture.delaysMs.push_back(delay < ShortestFrameMs ? UnsetFrameMs : delay);
        if (!reader.supportsAnimation())
            break;
    }
    return picture;
}

} // namespace torvelle::ui

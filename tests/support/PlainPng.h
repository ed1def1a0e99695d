#pragma once
// A picture of one colour at a given size, as PNG bytes for the test world's
// picture store.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace torvelle::testing {

inline QByteArray PlainPng(QSize size, QColor colour = Qt::white)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return png;
}

} // namespace torvelle::testing

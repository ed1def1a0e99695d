#pragma once
// Every numbered picture of the program (ids 101 .. 1899) as a small white
// PNG in the test world's picture store, so that forms load without gaps.
#include "fake/FakeDevices.h"

#include <QBuffer>
#include <QImage>

namespace torvelle::testing {

inline void PutPlainPictures(fake::FakePictureStore& store)
{
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    for (int id = 101; id < 1900; ++id)
        store.put(id, png);
}

} // namespace torvelle::testing

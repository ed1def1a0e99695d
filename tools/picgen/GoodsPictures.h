#pragma once
// The goods pictures a shop serves: 48 x 48 still GIFs, six kinds of goods
// in two colourings (goods/1.gif .. goods/12.gif).
#include <QByteArray>
#include <QString>

namespace picgen {

inline constexpr int GoodsPictureCount = 12;

// Goods picture n (1..GoodsPictureCount) as a GIF file; empty for another n.
QByteArray goodsGif(int n);

// Writes them into folder/goods; false when a file cannot be written.
bool writeGoodsPictures(const QString& folder);

} // namespace picgen

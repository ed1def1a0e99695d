#pragma once
// Pictures that stay decoded while the program runs (a table's cloth, the
// windows' backgrounds, the bars on the table), kept in less memory with
// the same pixels: a picture of few colours at one byte a pixel with a
// table of its colours (see-through ones included), an opaque picture of
// many colours at three bytes a pixel.
#include <QImage>

namespace torvelle::ui {

// A picture of four bytes a pixel (not premultiplied, or opaque) at one
// byte a pixel when it has at most 256 colours, at three when it has more
// and is opaque; any other picture as it is.
QImage CompactImage(const QImage& image);

} // namespace torvelle::ui

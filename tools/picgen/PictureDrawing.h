#pragma once
// Draws one picture of the table.
#include "PictureTable.h"

#include <QFont>
#include <QImage>

class QPainter;

namespace picgen {

// A transparent picture of that size.
QImage blank(QSize size);
// The pictures' font at a pixel size (6 at the least).
QFont font(int pixelSize, bool bold = true);
// Fills the painter's picture of that size with a colour darkening from top
// to bottom, antialiasing what is drawn after.
void fillShaded(QPainter& p, QSize size, const QColor& top, const QColor& bottom);
// A panel's face: a gradient from the top colour down to the bottom one,
// framed by a rim 3 pixels wide along the edge (its corners rounded by
// rimRadius when above 0).
QImage board(QSize size, const QColor& top, const QColor& bottom, const QColor& rim, qreal rimRadius = 0);
// A text in the pictures' font at a pixel size.
void label(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& colour,
           int flags = Qt::AlignCenter);

QImage drawPicture(const PictureSpec& spec);

// Size of tile-picture entry 0..179.
QSize tileSize(int entry);

} // namespace picgen

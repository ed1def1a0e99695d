#pragma once
// Draws one picture of the table.
#include "PictureTable.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPen>

class QPainter;

namespace picgen {

// A transparent picture of that size.
QImage blank(QSize size);
// The pictures' font at a pixel size (6 at the least).
QFont font(int pixelSize, bool bold = true);
// A gradient from the top colour at the picture's top down to the bottom
// colour at height.
QLinearGradient shade(qreal height, const QColor& top, const QColor& bottom);
// Fills the painter's picture of that size with a colour darkening from top
// to bottom, antialiasing what is drawn after.
void fillShaded(QPainter& p, QSize size, const QColor& top, const QColor& bottom);
// A plate: the rectangle filled (a colour, a gradient or no brush) inside a
// rim drawn with the pen along its edge, the corners rounded by radius
// (square at 0); antialiased.
void plate(QPainter& p, const QRectF& r, const QBrush& fill, const QPen& rim, qreal radius = 0);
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

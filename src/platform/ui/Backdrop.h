#pragma once
// A window's ground that is drawn as the window is painted: one colour over
// an area, then parts of a small picture, each stretched onto its place (a
// frame cut from a skin). A window as large as the screen keeps no picture
// of its own size for it: the parts are cut from the small picture anew on
// every paint.
#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

namespace torvelle::ui {

struct Backdrop {
    struct Piece {
        QRect onto;   // in the window's pixels
        QRect from;   // in the source's pixels
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    QSize size;          // the area the ground colour covers, from the top left
    qint32 ground = 0;   // its colour, as the controls' colours are given
    QImage source;
    std::vector<Piece> pieces;

    bool isNull() const { return size.isEmpty(); }
    // The same pieces of the same image (not compared pixel by pixel).
    friend bool operator==(const Backdrop& a, const Backdrop& b)
    {
        return a.size == b.size && a.ground == b.ground && a.source.cacheKey() == b.source.cacheKey()
            && a.pieces == b.pieces;
    }
};

} // namespace torvelle::ui

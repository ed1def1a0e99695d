#include "view/FramePictures.h"

#include "view/MainForm.h"

#include <QPainter>

namespace torvelle::view {

namespace {

enum Look { Normal = 1, Hover = 2, Pressed = 3 };

// A 16 x 16 button: a rounded square in the button's colour for the look,
// with a cross (close) or a bar (minimise); the corners are transparent.
ui::Picture frameButton(bool close, int look)
{
    static const QColor closeFill[] = {{}, {0xE8, 0x7A, 0x1E}, {0xF6, 0xA8, 0x5C}, {0x9A, 0x1E, 0x10}};
    static const QColor minFill[] = {{}, {0x2E, 0x6F, 0xC8}, {0x62, 0x9B, 0xE8}, {0x1A, 0x44, 0x80}};
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(close ? closeFill[look] : minFill[look]);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(QPen(look == Pressed && close ? QColor(0xFF, 0xE4, 0xD0) : Qt::white, 2));
    if (close) {
        p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    } else {
        p.drawLine(QPointF(4, 11), QPointF(12, 11));
    }
    ui::Picture picture;
    picture.image = image;
    return picture;
}

} // namespace

void PutFrameButtonPictures(MainForm& f)
{
    for (bool close : {true, false}) {
        auto& button = close ? f.Imgclose : f.ImgMin;
        for (int look : {Normal, Hover, Pressed})
            if (button.exists(look))
                button(look).setPicture(frameButton(close, look));
        if (button.exists(0) && button.exists(Normal))
            button(0).setPicture(button(Normal).picture());
    }
}

} // namespace torvelle::view

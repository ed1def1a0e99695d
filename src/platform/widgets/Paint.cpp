/*
 * Draws the control model with a QPainter, in pixels. paintForm lays down the form's back colour,
 * its backdrop and its picture, then hands the form to paintControls. paintControls walks each
 * container's paintOrder and sends every visible control to the painter for its kind. A PictureBox
 * moves the painter's origin to its own corner and repeats this for its children. The region
 * variant clips all drawing to the region and skips controls whose windowArea misses it.
 */
#include "widgets/Paint.h"

#include "ui/RichTextBox.h"
#include "ui/UserControl.h"
#include "ui/WebPage.h"

#include <QTextCursor>
#include <QTextDocument>

namespace torvelle::widgets {

namespace {

using namespace torvelle::ui;

QRectF pixelRect(const Control& c)
{
    // A control's place is in its parent's units, so with 15 units per pixel a Left of 300 is 20
    // px from the parent's corner, where paintBox has put the painter's origin.
    const double upp = c.parent().unitsPerPixel();
    return {c.Left / upp, c.Top / upp, c.Width / upp, c.Height / upp};
}

void paintImage(QPainter& p, const Image& img, const QRectF& r)
{
    const QImage& pic = img.picture().image;
    if (pic.isNull())
        return;
    // Stretch scales the picture to fill the control; otherwise the picture is drawn at its own
    // size from the top-left corner.
    if (img.Stretch)
        p.drawImage(r, pic);
    else
        p.drawImage(r.topLeft(), pic);
}

Qt::Alignment textAlignment(int alignment)
{
    // Any value other than right or centre aligns left.
    switch (alignment) {
    case AlignRight: return Qt::AlignRight;
    case AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

void paintLabel(QPainter& p, const Label& l, const QRectF& r)
{
    // Only BackStyle 1 fills the box; any other value leaves what lies under the label showing.
    if (l.BackStyle == 1)
        p.fillRect(r, toQColor(l.BackColor));
    p.setFont(toQFont(l));
    p.setPen(toQColor(l.ForeColor));
    const int wrap = l.WordWrap ? int(Qt::TextWordWrap) : 0;
    p.drawText(r, int(textAlignment(l.Alignment) | Qt::AlignTop) | wrap, l.caption());
}

// An arrow of the scroll bar: a button with a triangle pointing up or down.
void paintArrow(QPainter& p, const QRectF& button, bool up)
{
    p.fillRect(button, QColor(0xE0, 0xE0, 0xE0));
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    // Shrinking the rectangle by one pixel keeps the outline inside the button.
    p.drawRect(button.adjusted(0, 0, -1, -1));
    const QPointF c = button.center();
    // For a 16 by 16 button s is 4, so the triangle is 8 px wide and 4 px high, with its tip above
    // the centre when it points up.
    const double s = std::min(button.width(), button.height()) / 4;
    const double tip = up ? -s : s;
    const QPointF triangle[] = {c + QPointF(-s, -tip / 2), c + QPointF(s, -tip / 2), c + QPointF(0, tip / 2)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawPolygon(triangle, 3);
    p.setBrush(Qt::NoBrush);
}

void paintScrollBar(QPainter& p, const ListBox& list, const QRectF& bar)
{
    p.fillRect(bar, QColor(0xF0, 0xF0, 0xF0));
    const double arrow = list.arrowHeight();
    paintArrow(p, QRectF(bar.left(), bar.top(), bar.width(), arrow), true);
    paintArrow(p, QRectF(bar.left(), bar.bottom() - arrow, bar.width(), arrow), false);
    // thumb gives the thumb's offset from the bar's top and its length; the thumb is inset by one
    // pixel on each side.
    const auto [top, length] = list.thumb();
    const QRectF thumb(bar.left() + 1, bar.top() + top, bar.width() - 2, length);
    p.fillRect(thumb, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.drawRect(thumb.adjusted(0, 0, -1, -1));
}

void paintList(QPainter& p, const ListBox& list, const QRectF& box)
{
    p.fillRect(box, toQColor(list.BackColor));
    QRectF r = box;
    if (list.hasScrollBar()) {
        // The bar takes ScrollBarWidth from the right edge, and the rows get the rest.
        r.setRight(box.right() - ListBox::ScrollBarWidth);
        paintScrollBar(p, list, QRectF(r.right(), box.top(), ListBox::ScrollBarWidth, box.height()));
    }
    p.save();
    // The clip keeps long row text out of the scroll bar; save and restore undo both the clip and
    // the font.
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(toQFont(list));
    const double row = lineHeight(list);
    double y = r.top();
    // Rows start at topIndex and stop after the last item or at the first row that starts at or
    // below the bottom; the clip may cut the final row.
    for (int i = list.topIndex(); i < list.ListCount() && y < r.bottom(); ++i, y += row) {
        const QRectF line(r.left(), y, r.width(), row);
        const bool selected = i == list.listIndex();
        if (selected)
            p.fillRect(line, QColor(0, 0, 128));
        p.setPen(selected ? QColor(Qt::white) : toQColor(list.ForeColor));
        // Text is inset 2 px from the left and centred vertically in its row.
        p.drawText(line.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, list.List(i));
    }
    p.restore();
}

void paintText(QPainter& p, const TextBox& box, const QRectF& r)
{
    p.fillRect(r, toQColor(box.BackColor));
    p.setFont(toQFont(box));
    p.setPen(toQColor(box.ForeColor));
    // One line, centred vertically, with 2 px free on both sides.
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, box.text());
}

// Runs of one colour, wrapped at the box's width.
void paintRich(QPainter& p, const RichTextBox& box, const QRectF& r)
{
    if (!box.Transparent)
        p.fillRect(r, toQColor(box.BackColor));
    QTextDocument doc;
    doc.setDefaultFont(toQFont(box));
    doc.setDocumentMargin(1);
    // The text width makes the document wrap at the box's width.
    doc.setTextWidth(r.width());
    QTextCursor cursor(&doc);
    const QString& text = box.text();
    for (int i = 0; i < text.size();) {
        int end = i + 1;
        // Characters with equal colorAt form one run: for colours red, red, blue, the runs are the
        // first two characters and the last one.
        while (end < text.size() && box.colorAt(end) == box.colorAt(i))
            ++end;
        QTextCharFormat format;
        format.setForeground(toQColor(box.colorAt(i)));
        cursor.insertText(text.mid(i, end - i), format);
        i = end;
    }
    p.save();
    p.translate(r.topLeft());
    // Translating first lets the document, and the page below, draw from their own origin.
    doc.drawContents(&p, QRectF(QPointF(0, 0), r.size()));
    p.restore();
}

// The page as laid out when it loaded; white while there is none.
void paintBrowser(QPainter& p, const WebBrowser& web, const QRectF& r)
{
    if (!web.page()) {
        p.fillRect(r, Qt::white);
        return;
    }
    p.save();
    p.translate(r.topLeft());
    web.page()->draw(p, r.size());
    p.restore();
}

// The texts printed on a box, each from its top-left corner, not cut.
void paintDrawn(QPainter& p, const PictureBox& box)
{
    for (const DrawnText& t : box.drawnTexts()) {
        FontProps font;
        font.FontName = t.fontName;
        font.FontSize = t.fontSize;
        font.FontBold = t.bold;
        p.setFont(toQFont(font));
        p.setPen(toQColor(t.color));
        const QSizeF size = textSize(font, t.text);
        // The rectangle is the measured size widened by 2 px, and no wrap flag is given.
        p.drawText(QRectF(QPointF(t.x, t.y), size + QSizeF(2, 0)), int(Qt::AlignLeft | Qt::AlignTop), t.text);
    }
}

void paintBox(QPainter& p, const PictureBox& box, const QRectF& r, const QRegion* region)
{
    p.save();
    p.translate(r.topLeft());
    // The clip keeps the picture, the texts and the children inside the box.
    p.setClipRect(QRectF(QPointF(0, 0), r.size()), Qt::IntersectClip);
    // Back colour, picture, printed texts, then child controls: each later layer draws over the
    // earlier ones.
    p.fillRect(QRectF(QPointF(0, 0), r.size()), toQColor(box.BackColor));
    if (!box.Picture->isNull())
        p.drawImage(QPointF(0, 0), box.Picture->image);
    paintDrawn(p, box);
    paintControls(p, box, region);
    p.restore();
}

void paintUser(QPainter& p, const UserControl& u, const QRectF& r)
{
    const QImage shown = u.composed();
    // The composed image is drawn at its own size, not scaled to the control.
    if (!shown.isNull())
        p.drawImage(r.topLeft(), shown);
}

void paintControl(QPainter& p, const Control& c, const QRegion* region)
{
    const QRectF r = pixelRect(c);
    // Controls with no width or no height are skipped; a kind the switch does not list draws
    // nothing.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    switch (c.kind()) {
    case Kind::Image: paintImage(p, static_cast<const Image&>(c), r); break;
    case Kind::Label: paintLabel(p, static_cast<const Label&>(c), r); break;
    case Kind::PictureBox: paintBox(p, static_cast<const PictureBox&>(c), r, region); break;
    case Kind::ListBox: paintList(p, static_cast<const ListBox&>(c), r); break;
    case Kind::TextBox: paintText(p, static_cast<const TextBox&>(c), r); break;
    case Kind::RichTextBox: paintRich(p, static_cast<const RichTextBox&>(c), r); break;
    case Kind::WebBrowser: paintBrowser(p, static_cast<const WebBrowser&>(c), r); break;
    case Kind::UserControl: paintUser(p, static_cast<const UserControl&>(c), r); break;
    }
}

void paintBackdrop(QPainter& p, const Backdrop& b)
{
    if (b.isNull())
        return;
    // The ground colour covers the backdrop's size, then each piece copies its from rectangle of
    // source onto its onto rectangle.
    p.fillRect(QRect(QPoint(0, 0), b.size), toQColor(b.ground));
    for (const Backdrop::Piece& piece : b.pieces)
        p.drawImage(piece.onto, b.source, piece.from);
}

} // namespace

void paintControls(QPainter& p, const ui::Container& c, const QRegion* region)
{
    for (const ui::Control* child : c.paintOrder())
        if (child->Visible && (!region || region->intersects(child->windowArea())))
            paintControl(p, *child, region);
}

void paintForm(QPainter& p, const ui::Form& form)
{
    const QRectF area(0, 0, form.Width / 15.0, form.Height / 15.0);
    p.fillRect(area, ui::toQColor(form.BackColor));
    paintBackdrop(p, form.Backdrop);
    if (!form.Picture->isNull())
        p.drawImage(QPointF(0, 0), form.Picture->image);
    paintControls(p, form);
}

void paintForm(QPainter& p, const ui::Form& form, const QRegion& region)
{
    p.save();
    // IntersectClip keeps any clip the painter already has; restore removes this one.
    p.setClipRegion(region, Qt::IntersectClip);
    const QRectF area(0, 0, form.Width / 15.0, form.Height / 15.0);
    const QImage& picture = form.Picture->image;
    for (const QRect& r : region)
        p.fillRect(QRectF(r) & area, ui::toQColor(form.BackColor));
    paintBackdrop(p, form.Backdrop);
    for (const QRect& r : region)
        if (const QRect part = r & picture.rect(); !part.isEmpty())
            p.drawImage(part.topLeft(), picture, part);
    paintControls(p, form, &region);
    p.restore();
}

} // namespace torvelle::widgets

/*
 * Gives each control kind its behaviour: images, labels, picture boxes, list boxes, text boxes and
 * web browsers. Setters change state and then call shownChanged only when something visible
 * changed, so the form repaints just that area. Sizes pass between container units and pixels
 * through the parent's unitsPerPixel. copyFrom clones an element's properties for
 * ControlArray::Load. ListBox keeps its selected and top rows in range as rows come and go,
 * TextBox routes every edit through replaceSelection, which raises Change, and WebBrowser hands
 * layout and drawing to a WebPage once bind has run.
 */
#include "ui/Controls.h"

#include "ui/WebPage.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace torvelle::ui {

// ---- Image

void Image::setPicture(const ui::Picture& p)
{
    // An equal-looking picture skips both the copy and the repaint.
    if (!sameLook(picture_, p)) {
        picture_ = p;
        shownChanged();
    }
    // Without Stretch, the control takes the picture's pixel size even when the picture is
    // unchanged. A 32×32 picture in a twips container becomes 480×480.
    if (!Stretch && !p.isNull()) {
        const double upp = parent().unitsPerPixel();
        Width = p.image.width() * upp;
        Height = p.image.height() * upp;
    }
}

QRectF Image::drawnRect() const
{
    const QRectF r = Control::drawnRect();
    // When not stretched, the drawn area also covers a picture larger than the set size, so the
    // repaint reaches all of it.
    if (Stretch || picture_.isNull() || r.isEmpty())
        return r;
    const double upp = parent().unitsPerPixel();
    return r.united(QRectF(Left, Top, picture_.image.width() * upp, picture_.image.height() * upp));
}

void Image::copyFrom(const Image& o)
{
    copyCommon(o);
    Stretch = o.Stretch;
    picture_ = o.picture_;
    shownChanged();
}

// ---- Label

void Label::setCaption(const QString& text)
{
    if (caption_ != text) {
        caption_ = text;
        shownChanged();
    }
    // Auto-size refits even when the caption is unchanged, so a font change can take effect on the
    // next set.
    if (autoSize_)
        fitCaption();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitCaption();
}

void Label::fitCaption()
{
    const QSizeF px = textSize(*this, caption_);
    const double upp = parent().unitsPerPixel();
    // Rounding up keeps fractional text inside the label: 40.3 pixels becomes 41, or 615 twips.
    Width = std::ceil(px.width()) * upp;
    Height = std::ceil(px.height()) * upp;
}

void Label::copyFrom(const Label& o)
{
    copyCommon(o);
    copyFont(o);
    ForeColor = o.ForeColor;
    BackColor = o.BackColor;
    BackStyle = o.BackStyle;
    Alignment = o.Alignment;
    WordWrap = o.WordWrap;
    caption_ = o.caption_;
    autoSize_ = o.autoSize_;
    shownChanged();
}

// ---- PictureBox

double PictureBox::ScaleWidth() const
{
    // The width in pixels, times this box's own units per pixel. A 1500-twip box in a twips form
    // is 100 pixels, so 100 in pixel mode.
    return Width / parent().unitsPerPixel() * unitsPerPixel();
}

double PictureBox::ScaleHeight() const
{
    return Height / parent().unitsPerPixel() * unitsPerPixel();
}

double PictureBox::unitsX() const { return userScale_ ? unitsX_ : unitsPerPixel(); }
double PictureBox::unitsY() const { return userScale_ ? unitsY_ : unitsPerPixel(); }

void PictureBox::Scale(double x1, double y1, double x2, double y2)
{
    const double pxWidth = Width / parent().unitsPerPixel();
    const double pxHeight = Height / parent().unitsPerPixel();
    // A zero size or a collapsed range would divide by zero or give zero units per pixel.
    if (pxWidth <= 0 || pxHeight <= 0 || x1 == x2 || y1 == y2)
        return;   // no size to map: the units stay
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    // Units per pixel for each axis: Scale(0,0,10,10) on a 100-pixel box gives 0.1. The value is
    // negative when x2 < x1.
    unitsX_ = (x2 - x1) / pxWidth;
    unitsY_ = (y2 - y1) / pxHeight;
}

void PictureBox::Scale()
{
    userScale_ = false;
    scaleLeft_ = scaleTop_ = 0;
}

void PictureBox::Cls()
{
    // The pen goes back to the user scale's origin, or to 0 without one.
    CurrentX = userScale_ ? scaleLeft_ : 0;
    CurrentY = userScale_ ? scaleTop_ : 0;
    if (drawn_.empty())
        return;
    drawn_.clear();
    shownChanged();
}

void PictureBox::Print(const QString& text)
{
    // The position is stored in box pixels: user coordinates minus the origin, divided by units
    // per pixel.
    const double x = (CurrentX - (userScale_ ? scaleLeft_ : 0)) / unitsX();
    const double y = (CurrentY - (userScale_ ? scaleTop_ : 0)) / unitsY();
    drawn_.push_back({x, y, text, FontName, FontSize, FontBold, ForeColor});
    // Like a new line: x returns to the left edge and y drops by the text's height.
    CurrentX = userScale_ ? scaleLeft_ : 0;
    CurrentY += TextHeight(text);
    shownChanged();
}

double PictureBox::TextHeight(const QString& text) const { return textSize(*this, text).height() * unitsY(); }

double PictureBox::TextWidth(const QString& text) const { return textSize(*this, text).width() * unitsX(); }

void PictureBox::copyFrom(const PictureBox& o)
{
    copyCommon(o);
    copyFont(o);
    Picture = o.Picture;
    BackColor = o.BackColor;
    ForeColor = o.ForeColor;
    ScaleMode = o.ScaleMode;
    AutoRedraw = o.AutoRedraw;
    userScale_ = o.userScale_;
    scaleLeft_ = o.scaleLeft_;
    scaleTop_ = o.scaleTop_;
    unitsX_ = o.unitsX_;
    unitsY_ = o.unitsY_;
    // Printed texts are not copied: a new element starts blank.
}

// ---- ListBox

void ListBox::checkRow(int index, const char* what) const
{
    if (index < 0 || index >= ListCount())
        throw std::out_of_range(std::string(what) + ": row out of range in " + name().toStdString());
}

void ListBox::AddItem(const QString& text, int index)
{
    // An index of −1 appends.
    if (index == -1)
        index = ListCount();
    if (index < 0 || index > ListCount())
        throw std::out_of_range("AddItem: index out of range in " + name().toStdString());
    items_.insert(index, text);
    // A selection at or below the insertion moves down to stay on its row. −1 never matches, since
    // index is not negative here.
    if (listIndex_ >= index)
        ++listIndex_;
    shownChanged();
}

void ListBox::RemoveItem(int index)
{
    checkRow(index, "RemoveItem");
    items_.removeAt(index);
    // Removing the selected row clears the selection.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    // The top row is clamped so the list never scrolls past its end after shrinking.
    topIndex_ = std::clamp(topIndex_, 0, lastTopIndex());
    shownChanged();
}

void ListBox::Clear()
{
    // Already empty and unscrolled: no repaint.
    if (items_.isEmpty() && listIndex_ == -1 && topIndex_ == 0)
        return;
    items_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    shownChanged();
}

const QString& ListBox::List(int index) const
{
    checkRow(index, "List");
    return items_[index];
}

void ListBox::setList(int index, const QString& text)
{
    checkRow(index, "List");
    if (items_[index] != text) {
        items_[index] = text;
        shownChanged();
    }
}

void ListBox::setListIndex(int index)
{
    // −1 deselects and skips the range check.
    if (index != -1)
        checkRow(index, "ListIndex");
    if (index == listIndex_)
        return;
    listIndex_ = index;
    shownChanged();
    // The selected row is scrolled into view, as the list box does.
    if (index >= 0 && index < topIndex_)
        setTopIndex(index);
    else if (index >= topIndex_ + visibleRows())
        setTopIndex(index - visibleRows() + 1);
    // Click is raised on every change of selection, whether from code, keys or the mouse.
    if (onClick)
        onClick();
}

void ListBox::setTopIndex(int index)
{
    // Out-of-range requests are clamped first; Scroll is raised only when the top row actually
    // moved.
    index = std::clamp(index, 0, lastTopIndex());
    if (index == topIndex_)
        return;
    topIndex_ = index;
    shownChanged();
    if (onScroll)
        onScroll();
}

int ListBox::visibleRows() const
{
    const double rowPx = lineHeight(*this);
    const double heightPx = Height / parent().unitsPerPixel();
    // At least one row even when the box is shorter than a line: 150 pixels at 15 a row gives 10.
    return std::max(1, int(heightPx / rowPx));
}

double ListBox::arrowHeight() const
{
    // In a short box, each arrow shrinks to half the height.
    return std::min(ScrollBarWidth, Height / parent().unitsPerPixel() / 2);
}

std::pair<double, double> ListBox::thumb() const
{
    const double arrow = arrowHeight();
    const double track = Height / parent().unitsPerPixel() - 2 * arrow;
    // The thumb is sized by the visible share, at least 8 pixels and at most the track. A track of
    // 100 with 10 of 40 rows visible gives 25.
    const double length = std::min(track, std::max(8.0, track * visibleRows() / std::max(1, ListCount())));
    const int last = lastTopIndex();
    // The thumb moves along the free track in proportion to the top row over the last possible top
    // row.
    const double top = arrow + (last > 0 ? (track - length) * topIndex_ / last : 0);
    return {top, length};
}

void ListBox::pressScrollBar(double y)
{
    const double heightPx = Height / parent().unitsPerPixel();
    const auto [thumbTop, thumbLength] = thumb();
    // A page keeps one row in view: 10 visible rows scroll by 9.
    const int page = std::max(1, visibleRows() - 1);
    // Arrows are tested first, then the track above or below the thumb; a press on the thumb
    // itself does nothing.
    if (y < arrowHeight())
        setTopIndex(topIndex_ - 1);
    else if (y >= heightPx - arrowHeight())
        setTopIndex(topIndex_ + 1);
    else if (y < thumbTop)
        setTopIndex(topIndex_ - page);
    else if (y >= thumbTop + thumbLength)
        setTopIndex(topIndex_ + page);
}

bool ListBox::navigateKey(int keyCode)
{
    enum { PageUp = 33, PageDown = 34, End = 35, Home = 36, Up = 38, Down = 40 };
    const int page = std::max(1, visibleRows() - 1);
    // Moves start from the selected row, or from the top row when none is selected.
    const int from = listIndex_ >= 0 ? listIndex_ : topIndex_;
    const int step = listIndex_ >= 0 ? 1 : 0;   // with no row selected, an arrow selects the top row
    int row = 0;
    switch (keyCode) {
    case Up: row = from - step; break;
    case Down: row = from + step; break;
    case PageUp: row = from - page; break;
    case PageDown: row = from + page; break;
    case Home: row = 0; break;
    case End: row = ListCount() - 1; break;
    default: return false;
    }
    // In an empty list the key is still taken, but nothing is selected.
    if (ListCount() > 0)
        setListIndex(std::clamp(row, 0, ListCount() - 1));
    return true;
}

void ListBox::copyFrom(const ListBox& o)
{
    copyCommon(o);
    copyFont(o);
    ForeColor = o.ForeColor;
    BackColor = o.BackColor;
}

// ---- TextBox

void TextBox::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    // The caret is clamped to the new length and any selection dropped; Change follows the
    // repaint.
    selStart_ = std::min(selStart_, int(text_.size()));
    selLength_ = 0;
    shownChanged();
    if (onChange)
        onChange();
}

void TextBox::setSelStart(int pos)
{
    selStart_ = std::clamp(pos, 0, int(text_.size()));
    selLength_ = 0;
}

void TextBox::setSelLength(int n)
{
    // The selection cannot reach past the end of the text after the caret.
    selLength_ = std::clamp(n, 0, int(text_.size()) - selStart_);
}

void TextBox::replaceSelection(const QString& with)
{
    QString t = text_;
    t.replace(selStart_, selLength_, with);
    // The caret stands after the edit before Change runs, so that a Change
    // handler may move it.
    selStart_ += int(with.size());
    selLength_ = 0;
    // An edit that leaves the text the same, such as deleting an empty selection, still moves the
    // caret but raises no Change.
    if (t == text_)
        return;
    text_ = t;
    shownChanged();
    if (onChange)
        onChange();
}

void TextBox::typeChar(int keyAscii)
{
    if (Locked || keyAscii == 0)
        return;
    // Backspace with no selection first selects the character before the caret; at position 0 it
    // deletes nothing.
    if (keyAscii == 8) {
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection({});
        return;
    }
    // Other control codes are ignored.
    if (keyAscii < 32)
        return;
    const QString ch = QString(QChar(char16_t(keyAscii)));
    // A MaxLength of 0 means no limit. With MaxLength 5, a 5-character text and 2 selected, 5 − 2
    // + 1 = 4 fits.
    if (MaxLength > 0 && text_.size() - selLength_ + ch.size() > MaxLength)
        return;
    replaceSelection(ch);
}

void TextBox::typeKey(int keyCode)
{
    enum { End = 35, Home = 36, LeftKey = 37, RightKey = 39, Delete = 46 };
    switch (keyCode) {
    case Home: setSelStart(0); break;
    case End: setSelStart(int(text_.size())); break;
    // With a selection, Left collapses to its start and Right to its end; setSelStart clamps at
    // both ends.
    case LeftKey: setSelStart(selLength_ ? selStart_ : selStart_ - 1); break;
    case RightKey: setSelStart(selStart_ + std::max(selLength_, 1)); break;
    case Delete:
        if (Locked)
            return;
        if (selLength_ == 0)
            selLength_ = selStart_ < text_.size() ? 1 : 0;
        replaceSelection({});
        break;
    default: break;
    }
}

void TextBox::copyFrom(const TextBox& o)
{
    copyCommon(o);
    copyFont(o);
    ForeColor = o.ForeColor;
    BackColor = o.BackColor;
    MaxLength = o.MaxLength;
    Locked = o.Locked;
}

// ---- WebBrowser

WebBrowser::WebBrowser(Container& parent, QString name, int index) : Control(parent, std::move(name), index) {}

WebBrowser::~WebBrowser() = default;

void WebBrowser::bind(HttpDownload& http, TimerHost& timers)
{
    // The page's own redraws only mark the area dirty; they do not pass the width back to the
    // page.
    page_ = std::make_unique<WebPage>(http, timers, [this] { Control::shownChanged(); });
    // The page starts at the control's current width and visibility.
    page_->setWidth(pixelWidth());
    page_->setSeen(seen());
}

void WebBrowser::Navigate(const QString& url)
{
    // The old page is cleared and onNavigate raised even when the address is unchanged.
    clearPage();
    if (url_ != url) {
        url_ = url;
        shownChanged();
    }
    if (onNavigate)
        onNavigate(url);
}

void WebBrowser::showPage(const QString& headers, const QByteArray& body)
{
    // Before bind there is no page, and the body is dropped.
    if (page_)
        page_->load(QUrl(url_), headers, body);
}

void WebBrowser::clearPage()
{
    if (page_ && !page_->isEmpty()) {
        page_->clear();
        Control::shownChanged();
    }
}

QString WebBrowser::title() const { return page_ ? page_->title() : QString(); }

QUrl WebBrowser::linkAt(double x, double y) const
{
    if (!page_ || orphaned())
        return {};
    const double upp = parent().unitsPerPixel();
    // Container units are turned into page pixels.
    return page_->linkAt(QPointF(x / upp, y / upp));
}

// An orphaned control has no units to convert, so it reports 0.
double WebBrowser::pixelWidth() const { return orphaned() ? 0.0 : Width / parent().unitsPerPixel(); }

void WebBrowser::shownChanged()
{
    Control::shownChanged();
    if (page_)
        page_->setWidth(pixelWidth());
}

void WebBrowser::seenChanged()
{
    if (page_)
        page_->setSeen(seen());
}

} // namespace torvelle::ui

#pragma once
// The control model: the windows and controls of the program as plain
// objects, with no widgets behind them (the widgets in platform/widgets draw
// them and feed input back through platform/ui/Input.h).
//
// Conventions
// - Names follow the classic controls, so that ported code reads as its
//   source: a PascalCase member (Left, Top, Width, Height, Visible, Enabled,
//   Tag, ToolTipText, MousePointer, ForeColor, FontSize, Alignment, ...) is a
//   field that reads back exactly what was written (506.25 stays 506.25).
//   Those that show on screen are Shown<T> (Shown.h): a write of a new
//   value marks the form for a repaint, and has no other side effect.
// - Where a write has a side effect it goes through a method pair:
//   picture()/setPicture() of Image (an unstretched image takes the
//   picture's size), caption()/setCaption() and autoSize()/setAutoSize() of
//   Label (auto-size fits the caption), text()/setText() of TextBox (raises
//   Change), listIndex()/setListIndex() and topIndex()/setTopIndex() of
//   ListBox (raise Click and Scroll), and Move, ZOrder, SetFocus, Show, Hide,
//   Unload, Navigate.
// - Places and sizes are in the units of the container (its ScaleMode:
//   twips, 15 to the pixel, or pixels). A form's own Left/Top/Width/Height
//   are in twips and Width/Height are its client area (the program's windows
//   have no system frame).
// - Events are std::function members named after the handlers (onClick,
//   onMouseDown, ...). The elements of a ControlArray forward their events to
//   the array's handlers with their index (ControlArray.h).
// - Drawing order: each container keeps its controls in one z-order list;
//   windowed controls (picture boxes, list and text boxes, browsers) are
//   drawn, and hit, above the windowless pictures and labels of the same
//   container, each class in its z-order.
// - Change notification: each form keeps a dirty mark (Form::markDirty),
//   set by a new value of a shown property, by the setters above when they
//   change what is shown, and by controls made, removed or moved in the
//   z-order, with the part of the window to repaint: where the control was
//   and where it is now. The widgets repaint that part of a form's window
//   when its mark is set.
// - Timers are torvelle::Timer (platform/Timer.h) members of the forms.
#include "ui/Control.h"
#include "ui/Picture.h"
#include "ui/Style.h"

#include "platform/HttpDownload.h"
#include "platform/Timer.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace torvelle::ui {

class WebPage;

enum Alignments { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

constexpr qint32 kDefaultBackColor = vbRgb(0xF0, 0xF0, 0xF0);

// A windowless holder of one picture; stretched to its size when Stretch is
// set, else drawn at the picture's own size (and the control takes that size).
class Image : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Image; }

    Shown<bool> Stretch{this, false};
    const ui::Picture& picture() const { return picture_; }
    void setPicture(const ui::Picture& p);

    void copyFrom(const Image& o);

protected:
    // An unstretched picture draws at its own size, whatever the control's.
    QRectF drawnRect() const override;

private:
    ui::Picture picture_;
};

// Windowless text.
class Label : public Control, public FontProps {
public:
    Label(Container& parent, QString name, int index = -1)
        : Control(parent, std::move(name), index), FontProps(this) {}
    Kind kind() const override { return Kind::Label; }

    Shown<qint32> ForeColor{this, 0};
    Shown<qint32> BackColor{this, kDefaultBackColor};
    Shown<int> BackStyle{this, 0};   // 0 transparent, 1 opaque
    Shown<int> Alignment{this, AlignLeft};
    Shown<bool> WordWrap{this, false};

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    bool autoSize() const { return autoSize_; }
    // Auto-size makes the label as large as its caption (one line), now and
    // at every later caption change. Call fitCaption after a font change.
    void setAutoSize(bool on);
    void fitCaption();

    void copyFrom(const Label& o);

private:
    QString caption_;
    bool autoSize_ = false;
};

// One text printed on a picture box: its top-left corner in the box's
// pixels, with the font and colour it was printed in.
struct DrawnText {
    double x = 0;
    double y = 0;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    qint32 color = 0;
    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

// A windowed container with a picture (drawn at its own size from the top
// left), a background colour and a coordinate unit of its own. Texts printed
// on it stay, above the picture and below the controls inside, until Cls.
class PictureBox : public Control, public Container, public FontProps {
public:
    PictureBox(Container& parent, QString name, int index = -1)
        : Control(parent, std::move(name), index), FontProps(this) {}
    Kind kind() const override { return Kind::PictureBox; }
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }
    Control* asControl() override { return this; }
    const Control* asControl() const override { return this; }
    bool showsControls() const override { return seen(); }

    Shown<ui::Picture> Picture{this};
    Shown<qint32> BackColor{this, kDefaultBackColor};
    Shown<qint32> ForeColor{this, 0};
    // Printed texts are kept whatever its value: the window repaints them.
    bool AutoRedraw = false;
    // Where the next Print goes, in the drawing units (see Scale).
    double CurrentX = 0;
    double CurrentY = 0;
    // The size of the inside in the box's own units.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Drawing units: (x1, y1) is the top-left corner and (x2, y2) the
    // bottom-right one. They apply to CurrentX, CurrentY and the text sizes;
    // the controls inside keep the box's ScaleMode. Scale() goes back to it.
    void Scale(double x1, double y1, double x2, double y2);
    void Scale();
    // Forgets the printed texts and puts the print position at the top left.
    void Cls();
    // Prints one line at the print position in the box's font and ForeColor,
    // then moves the position to the start of the next line.
    void Print(const QString& text);
    // The height and width of one line of the text in the box's font, in
    // the drawing units.
    double TextHeight(const QString& text) const;
    double TextWidth(const QString& text) const;
    // Brings what was printed to the screen.
    void Refresh() { shownChanged(); }
    const std::vector<DrawnText>& drawnTexts() const { return drawn_; }

    void copyFrom(const PictureBox& o);

private:
    // Drawing units per pixel and the units of the top-left corner.
    double unitsX() const;
    double unitsY() const;
    bool userScale_ = false;
    double scaleLeft_ = 0, scaleTop_ = 0, unitsX_ = 1, unitsY_ = 1;
    std::vector<DrawnText> drawn_;
};

class ListBox : public Control, public FontProps {
public:
    ListBox(Container& parent, QString name, int index = -1)
        : Control(parent, std::move(name), index), FontProps(this) {}
    Kind kind() const override { return Kind::ListBox; }

    Shown<qint32> ForeColor{this, 0};
    Shown<qint32> BackColor{this, vbRgb(255, 255, 255)};
    std::function<void()> onScroll;

    // index −1 appends; an index past the end is a programming error.
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return int(items_.size()); }
    const QString& List(int index) const;
    void setList(int index, const QString& text);
    const QStringList& items() const { return items_; }

    // The selected row (−1 none). Setting a different row raises Click.
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    // The first visible row, kept between the first row and the first row
    // of the last full page. A change raises Scroll.
    int topIndex() const { return topIndex_; }
    void setTopIndex(int index);
    // The rows that fit in the box.
    int visibleRows() const;
    int lastTopIndex() const { return std::max(0, ListCount() - visibleRows()); }

    // With more rows than fit, a scroll bar stands along the right edge:
    // an arrow at each end and the thumb on the track between them.
    static constexpr double ScrollBarWidth = 16;   // pixels
    bool hasScrollBar() const { return ListCount() > visibleRows(); }
    double arrowHeight() const;   // pixels
    // The thumb's top and height, in pixels from the box's top.
    std::pair<double, double> thumb() const;
    // A press on the bar y pixels below the box's top: an arrow scrolls a
    // row, the track above or below the thumb a page.
    void pressScrollBar(double y);
    // Up, Down, Page Up, Page Down, Home and End select a row as a list box
    // does; false for any other key.
    bool navigateKey(int keyCode);

    void copyFrom(const ListBox& o);

private:
    void checkRow(int index, const char* what) const;
    QStringList items_;
    int listIndex_ = -1;
    int topIndex_ = 0;
};

// A one-line text input.
class TextBox : public Control, public FontProps {
public:
    TextBox(Container& parent, QString name, int index = -1)
        : Control(parent, std::move(name), index), FontProps(this) {}
    Kind kind() const override { return Kind::TextBox; }

    Shown<qint32> ForeColor{this, 0};
    Shown<qint32> BackColor{this, vbRgb(255, 255, 255)};
    int MaxLength = 0;   // the most characters typing may make; 0 unlimited
    bool Locked = false; // no typing
    std::function<void()> onChange;

    const QString& text() const { return text_; }
    // Sets the text (MaxLength limits only typing); raises Change when it differs.
    void setText(const QString& text);
    int selStart() const { return selStart_; }
    void setSelStart(int pos);   // also clears the selection
    int selLength() const { return selLength_; }
    void setSelLength(int n);
    QString selText() const { return text_.mid(selStart_, selLength_); }

    // What the box does with a typed character after the KeyPress handlers:
    // 8 deletes back, printable characters replace the selection while the
    // text stays within MaxLength; Locked boxes take nothing.
    void typeChar(int keyAscii);
    // Caret keys and Delete after the KeyDown handlers.
    void typeKey(int keyCode);

    void copyFrom(const TextBox& o);

private:
    void replaceSelection(const QString& with);
    QString text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

// A web page panel: it records where it was sent, and once bound to the
// downloader and the timers, shows the page that came from there (WebPage).
// A new navigation forgets the page before it.
class WebBrowser : public Control {
public:
    WebBrowser(Container& parent, QString name, int index = -1);
    ~WebBrowser() override;
    Kind kind() const override { return Kind::WebBrowser; }

    void bind(HttpDownload& http, TimerHost& timers);

    void Navigate(const QString& url);
    const QString& LocationURL() const { return url_; }
    std::function<void(const QString& url)> onNavigate;

    // Lays out the page fetched from LocationURL (nothing while unbound).
    void showPage(const QString& headers, const QByteArray& body);
    // Forgets the page and cancels its pictures.
    void clearPage();
    // Null while unbound.
    const WebPage* page() const { return page_.get(); }
    WebPage* page() { return page_.get(); }
    // The page's title; empty without a page.
    QString title() const;
    // The absolute address of the link under a point (container units,
    // relative to the control); empty outside links and without a page.
    QUrl linkAt(double x, double y) const;

    // Also lays the page out anew at a new width.
    void shownChanged() override;
    // The page pauses its animated pictures out of sight.
    void seenChanged() override;

private:
    double pixelWidth() const;
    QString url_;
    std::unique_ptr<WebPage> page_;
};

} // namespace torvelle::ui

#pragma once
// The page a web panel shows, laid out by the rich-text engine: text with
// its fonts, colours and alignment, background colours, tables and
// pictures. Markup only: script does not run. The page is laid out when it
// loads and again only when a picture arrives or the width changes, never
// at a paint.
//
// Pictures (GIF, PNG, JPEG) come from the web alone: http and https
// addresses, relative ones taken from the page's address, each through the
// downloader within its size and time limits and at most a few per page;
// any other address (a file, the disk behind a bare path) is never read.
// An animated GIF steps on a timer of its own, paused while the page cannot
// be seen. A picture that is refused, fails or has not come yet takes no
// room unless the page gives its size.
#include "platform/HttpDownload.h"
#include "platform/Timer.h"
#include "ui/PagePicture.h"
#include "ui/PageText.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QPainter;
class QPointF;
class QSizeF;

namespace torvelle::ui {

// An http or https address with a host: the only kind a page fetches.
bool IsWebAddress(const QUrl& url);

struct WebPageLimits {
    PageBounds page;
    int pictures = 12;   // pictures fetched per page
    HttpDownload::Limits picture{256 * 1024, 15000};
    PictureBounds decoded;
};

class WebPage {
public:
    // changed: what the page shows changed (a picture came, a frame stepped).
    WebPage(HttpDownload& http, TimerHost& timers, std::function<void()> changed);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    WebPageLimits limits;

    // Lays out the page fetched from address and starts fetching its
    // pictures; the page before it is forgotten first.
    void load(const QUrl& address, const QString& headers, const QByteArray& body);
    // Forgets the page and cancels the fetches of its pictures.
    void clear();
    // The width in pixels the page is laid out to.
    void setWidth(double width);

    bool isEmpty() const { return html_.isEmpty(); }
    // Pictures of the page are still on their way.
    bool loading() const;
    const QString& title() const { return title_; }
    QString text() const;
    // The page's size as laid out, in pixels.
    QSizeF size() const;
    // Paints the page's top-left part of that size, on white where the page
    // has no colour of its own.
    void draw(QPainter& painter, const QSizeF& size) const;
    // The absolute address of the link under a point (pixels from the
    // page's top left); empty outside links.
    QUrl linkAt(const QPointF& point) const;
    // The pictures asked for, by absolute address, in the order asked.
    const QList<QUrl>& picturesAsked() const { return asked_; }

    // Out of sight the animated pictures pause: their timer wakes nothing
    // until the page is seen again, and they go on from the frames they
    // showed, each with a whole delay before its next frame.
    void setSeen(bool seen);
    // The timer the animated pictures step on.
    const Timer& stepTimer() const { return timer_; }

private:
    class Document;
    struct Fetch {
        int request = 0;         // while under way
        PagePicture picture;
        int frame = 0;
        int leftMs = 0;          // before the next frame
        bool inMarkup = false;   // asked while the markup was read (a background)
    };
    QVariant resource(int type, const QUrl& address);
    void askPictures();
    void ask(const QUrl& address);
    void arrived(const QUrl& address, const HttpDownload::Result& result);
    void restartAnimation();
    void step();

    HttpDownload& http_;
    std::function<void()> changed_;
    Timer timer_;
    QString html_;
    QString title_;
    QList<QUrl> asked_;
    QHash<QUrl, Fetch> fetches_;
    bool readingMarkup_ = false;
    std::unique_ptr<Document> document_;
};

} // namespace torvelle::ui

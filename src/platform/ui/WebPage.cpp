#include "ui/WebPage.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <climits>

namespace torvelle::ui {

// The engine's document, whose every resource comes from the page: the
// engine's own loader, which reads files from the disk, is never asked.
class WebPage::Document : public QTextDocument {
public:
    explicit Document(WebPage& page) : page_(page) { setDocumentMargin(0); }

protected:
    QVariant loadResource(int type, const QUrl& name) override { return page_.resource(type, name); }

private:
    WebPage& page_;
};

namespace {

// What a picture shows before it comes or when it never does: one
// see-through pixel. The engine reads a picture file from the disk by its
// bare name when it gets no picture, so it always gets one.
const QImage& nothingYet()
{
    static const QImage none = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        return i;
    }();
    return none;
}

} // namespace

bool IsWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

WebPage::WebPage(HttpDownload& http, TimerHost& timers, std::function<void()> changed)
    : http_(http), changed_(std::move(changed)), timer_(timers, QStringLiteral("WebPage")),
      document_(std::make_unique<Document>(*this))
{
    timer_.onTimer = [this] { step(); };
}

WebPage::~WebPage() { clear(); }

void WebPage::clear()
{
    for (const Fetch& f : std::as_const(fetches_))
        if (f.request)
            http_.cancel(f.request);
    fetches_.clear();
    asked_.clear();
    timer_.setEnabled(false);
    html_.clear();
    title_.clear();
    document_->clear();
}

void WebPage::load(const QUrl& address, const QString& headers, const QByteArray& body)
{
    clear();
    const QString page = DecodePage(headers, body);
    title_ = PageTitle(page);
    html_ = BoundedPage(page, limits.page);
    document_->setBaseUrl(address);
    readingMarkup_ = true;
    document_->setHtml(html_);
    readingMarkup_ = false;
    askPictures();
    document_->size();   // laid out now, not at the first paint
    if (changed_)
        changed_();
}

void WebPage::setWidth(double width)
{
    if (document_->textWidth() != width)
        document_->setTextWidth(width);
}

void WebPage::setSeen(bool seen)
{
    if (seen)
        timer_.resume();
    else
        timer_.suspend();
}

bool WebPage::loading() const
{
    return std::any_of(fetches_.cbegin(), fetches_.cend(), [](const Fetch& f) { return f.request != 0; });
}

QString WebPage::text() const { return document_->toPlainText(); }

QSizeF WebPage::size() const { return document_->size(); }

void WebPage::draw(QPainter& painter, const QSizeF& size) const
{
    const QRectF area(QPointF(0, 0), size);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::white);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    context.palette.setColor(QPalette::Text, Qt::black);
    document_->documentLayout()->draw(&painter, context);
    painter.restore();
}

QUrl WebPage::linkAt(const QPointF& point) const
{
    const QString anchor = document_->documentLayout()->anchorAt(point);
    return anchor.isEmpty() ? QUrl() : document_->baseUrl().resolved(QUrl(anchor));
}

QVariant WebPage::resource(int type, const QUrl& address)
{
    if (type != QTextDocument::ImageResource)
        return {};
    const auto it = fetches_.constFind(address);
    if (it == fetches_.cend()) {
        ask(address);
        if (readingMarkup_ && fetches_.contains(address))
            fetches_[address].inMarkup = true;
        return nothingYet();
    }
    const PagePicture& p = it->picture;
    return p.isNull() ? nothingYet() : p.frames[std::size_t(it->frame)];
}

// Every picture of the page is asked for at once, also those whose size
// the page gives (the engine would ask for them only at the first paint).
void WebPage::askPictures()
{
    const QUrl base = document_->baseUrl();
    for (QTextBlock b = document_->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ask(base.resolved(QUrl(it.fragment().charFormat().toImageFormat().name())));
}

void WebPage::ask(const QUrl& address)
{
    if (fetches_.contains(address) || !IsWebAddress(address) || asked_.size() >= limits.pictures)
        return;
    asked_.append(address);
    Fetch& f = fetches_[address];
    f.request = http_.get(address.toString(), limits.picture,
                          [this, address](const HttpDownload::Result& r) { arrived(address, r); });
}

void WebPage::arrived(const QUrl& address, const HttpDownload::Result& result)
{
    const auto it = fetches_.find(address);
    if (it == fetches_.end())
        return;
    it->request = 0;
    if (!result.complete || result.status < 200 || result.status > 299)
        return;
    it->picture = DecodePagePicture(result.body, limits.decoded);
    if (it->picture.isNull())
        return;
    it->leftMs = it->picture.delaysMs.front();
    if (it->inMarkup)
        document_->setHtml(html_);   // a background is taken when the markup is read
    else
        document_->markContentsDirty(0, document_->characterCount());
    document_->size();
    restartAnimation();
    if (changed_)
        changed_();
}

// The timer runs until the soonest next frame of the animated pictures.
void WebPage::restartAnimation()
{
    int soonest = INT_MAX;
    for (const Fetch& f : std::as_const(fetches_))
        if (f.picture.animated())
            soonest = std::min(soonest, f.leftMs);
    timer_.setEnabled(false);
    if (soonest == INT_MAX)
        return;
    timer_.setInterval(std::max(soonest, 1));
    timer_.setEnabled(true);
}

void WebPage::step()
{
    const int elapsed = timer_.interval();
    for (Fetch& f : fetches_) {
        if (!f.picture.animated())
            continue;
        f.leftMs -= elapsed;
        while (f.leftMs <= 0) {
            f.frame = (f.frame + 1) % int(f.picture.frames.size());
            f.leftMs += f.picture.delaysMs[std::size_t(f.frame)];
        }
    }
    restartAnimation();
    if (changed_)
        changed_();
}

} // namespace torvelle::ui

/*
 * Works out a page's character set in a fixed order, then decodes the page with it. The order is a
 * UTF-8 byte-order mark, then the charset on the first Content-Type header line, then a charset in
 * a <meta> tag within the first 4096 bytes. A missing or unknown name becomes GBK. PageTitle finds
 * the title with plain searches. BoundedPage walks the tags through tagAt, counting tags and open
 * elements to find where the page is cut.
 */
#include "ui/PageText.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace torvelle::ui {

namespace {

// How far into the page its <meta> is looked for.
constexpr qsizetype MetaWindow = 4096;

QByteArray charsetIn(const QString& text)
{
    // The name stops at the first character outside letters, digits and _.:- so a closing quote,
    // semicolon or space ends it; it is lower-cased so the comparisons in usable match.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = charset.match(text);
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

QByteArray headerCharset(const QString& headers)
{
    // Only the first Content-Type line is used; if it has no charset, the empty result sends
    // PageCharset on to the <meta> tags.
    for (const QString& line : headers.split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String("content-type:"), Qt::CaseInsensitive))
            return charsetIn(line);
    return {};
}

QByteArray metaCharset(const QByteArray& body)
{
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character, so the ASCII markup can be searched before the
    // real character set is known.
    const QString head = QString::fromLatin1(body.left(MetaWindow));
    for (auto it = meta.globalMatch(head); it.hasNext();)
        if (const QByteArray name = charsetIn(it.next().captured()); !name.isEmpty())
            return name;
    return {};
}

// The names pages use for the simplified Chinese sets all mean GBK.
QByteArray usable(QByteArray name)
{
    if (name == "gb2312" || name == "x-gbk" || name == "gb_2312-80" || name == "chinese" || name == "cp936")
        name = "gbk";
    // A name QStringDecoder cannot decode also falls back to GBK.
    if (name.isEmpty() || !QStringDecoder(name.constData()).isValid())
        return "gbk";
    return name;
}

bool isOneOf(const QString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}

// Elements with no content, and those whose end the markup may leave out
// (counting them would take a plain list or table for deep nesting).
bool opensNoLevel(const QString& name)
{
    return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                          "source", "track", "wbr", "p", "li", "td", "th", "tr", "dt", "dd", "option"});
}

struct Tag {
    QString name;      // lower case; empty for comments and declarations
    bool closing = false;
    bool selfClosed = false;
    qsizetype end = 0;   // just past the '>'; 0: not a tag but a '<' of the text
};

Tag tagAt(const QString& page, qsizetype at)
{
    Tag t;
    qsizetype i = at + 1;
    t.closing = i < page.size() && page.at(i) == QLatin1Char('/');
    i += t.closing;
    // For a declaration, i stays on the '!', which is neither letter nor digit, so the name comes
    // out empty.
    const bool declaration = !t.closing && i < page.size() && page.at(i) == QLatin1Char('!');
    // A '<' followed by a space, a digit or nothing is text, and end stays 0.
    if (!declaration && (i >= page.size() || !page.at(i).isLetter()))
        return t;
    const qsizetype start = i;
    while (i < page.size() && page.at(i).isLetterOrNumber())
        ++i;
    t.name = page.mid(start, i - start).toLower();
    qsizetype close = page.indexOf(QLatin1Char('>'), i);
    // A comment ends at '-->' rather than at its first '>', so '<!-- a > b -->' is one tag; close
    // then points at the final '>'.
    if (page.mid(at, 4) == QLatin1String("<!--")) {
        const qsizetype comment = page.indexOf(QLatin1String("-->"), at + 4);
        close = comment < 0 ? -1 : comment + 2;
    }
    // A tag with no closing '>' runs to the end of the page.
    t.end = close < 0 ? page.size() : close + 1;
    t.selfClosed = close > at && page.at(close - 1) == QLatin1Char('/');
    return t;
}

} // namespace

QByteArray PageCharset(const QString& headers, const QByteArray& body)
{
    // A UTF-8 byte-order mark wins over both the header and any <meta>.
    if (body.startsWith("\xEF\xBB\xBF"))
        return "utf-8";
    QByteArray name = headerCharset(headers);
    if (name.isEmpty())
        name = metaCharset(body);
    return usable(name);
}

QString DecodePage(const QString& headers, const QByteArray& body)
{
    const QByteArray charset = PageCharset(headers, body);
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    QString page = decoder.decode(body);
    // A leading U+FEFF left in the text is dropped so the page starts with its markup.
    if (page.startsWith(QChar(0xFEFF)))
        page.remove(0, 1);
    return page;
}

// Searched for by hand: a pattern would go through a hostile page once per
// "<title" it holds.
QString PageTitle(const QString& page)
{
    const qsizetype open = page.indexOf(QLatin1String("<title"), 0, Qt::CaseInsensitive);
    // The title starts after the '>' of the opening tag, so its attributes are skipped; if any of
    // the three searches fails, the result is empty.
    const qsizetype start = open < 0 ? -1 : page.indexOf(QLatin1Char('>'), open);
    const qsizetype end = start < 0 ? -1 : page.indexOf(QLatin1String("</title>"), start, Qt::CaseInsensitive);
    return end < 0 ? QString() : page.mid(start + 1, end - start - 1).simplified();
}

QString BoundedPage(const QString& page, const PageBounds& bounds)
{
    // Only the first bounds.chars characters are ever looked at, and this cut can fall inside a
    // tag.
    const QString head = page.left(bounds.chars);
    int tags = 0;
    int depth = 0;
    for (qsizetype at = head.indexOf(QLatin1Char('<')); at >= 0; at = head.indexOf(QLatin1Char('<'), at + 1)) {
        const Tag t = tagAt(head, at);
        if (t.end == 0)
            continue;
        // With tags = 400, the 401st real tag ends the result just before its '<'; a '<' of the
        // text does not count.
        if (++tags > bounds.tags)
            return head.left(at);
        // Comments, declarations and elements in opensNoLevel count as tags but not as depth; a
        // stray closing tag never takes depth below 0.
        if (!t.name.isEmpty() && !opensNoLevel(t.name)) {
            if (t.closing)
                depth = std::max(0, depth - 1);
            else if (!t.selfClosed && ++depth > bounds.depth)
                return head.left(at);
        }
        // Jumps to the tag's '>' so a '<' inside its attributes or inside a comment is not taken
        // as another tag.
        at = t.end - 1;
    }
    return head;
}

} // namespace torvelle::ui

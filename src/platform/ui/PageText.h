#pragma once
// The text of a fetched web page: its character set (the reply's
// Content-Type, else the page's own <meta>, else GBK), its title, and the
// part of it a panel lays out. The rich-text engine takes time that grows
// much faster than the markup (thousands of nested tags take it seconds),
// so a page is cut where it passes a few limits and the panel shows what
// came before the cut.
#include <QByteArray>
#include <QString>

namespace torvelle::ui {

// The page as text. The header lines are as the downloader gives them
// ("Name: value" lines ended by CR LF).
QString DecodePage(const QString& headers, const QByteArray& body);

// The name of the character set the page is decoded with, lower case
// ("gbk", "utf-8", ...).
QByteArray PageCharset(const QString& headers, const QByteArray& body);

// The text of the page's <title>, entities of the markup left as they are;
// empty when it has none.
QString PageTitle(const QString& page);

struct PageBounds {
    int chars = 16 * 1024;   // characters of markup and text
    int tags = 400;          // tags of any kind
    int depth = 16;          // elements open inside one another
};

// The page up to the first place where it passes a bound (all of it when it
// stays within them); the cut falls before the tag that passes.
QString BoundedPage(const QString& page, const PageBounds& bounds = {});

} // namespace torvelle::ui

/*
 * Text helpers for the chat displays: GBK byte-width checks, right padding, tile names by rank and
 * suit bit, and wrapping by columns. WrapLines counts each character's width through
 * IsSingleByteChar: a character under 0x80, or one that encodes to a single GBK byte, counts 1
 * column and any other counts 2.
 */
#include "wire/TextHelpers.h"

#include "wire/Gbk.h"

namespace torvelle {

bool IsSingleByteChar(const QString& c)
{
    if (c.isEmpty())
        return true;
    if (c[0].unicode() < 0x80)
        return true;
    return gbk::encode(c.left(1)).size() == 1;
}

QString PadRight(const QString& s, int n)
{
    return s.size() >= n ? s : s + QString(n - s.size(), ' ');
}

QString GetTileName(int rank, int suit)
{
    static const char16_t* honours[] = {u"东风", u"南风", u"西风", u"北风", u"红中", u"发财", u"白板"};
    switch (suit) {
    case 1:
        return rank >= 1 && rank <= 7 ? QString::fromUtf16(honours[rank - 1]) : QString();
    case 2: return QString::number(rank) + QStringLiteral("条");
    case 4: return QString::number(rank) + QStringLiteral("万");
    case 8: return QString::number(rank) + QStringLiteral("筒");
    default: return {};
    }
}

QStringList WrapLines(const QString& text, int width)
{
    QStringList lines;
    int zero = text.indexOf(QChar(0));
    // Everything from the first zero character on is dropped before wrapping, and an empty text
    // gives an empty list.
    const QString t = zero < 0 ? text : text.left(zero);
    const int n = t.size();
    int start = 0;  // 0-based index of the first character of the next line
    int col = 0;
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        // A break comes at the last character or once the counted columns reach width. For
        // example, width 4 and "abcdefghij" give "abcde", " fgh" and " ij": the first line keeps
        // the character where the break fell, while later lines leave it for the next line.
        if (last || col >= width) {
            if (start == 0) {
                lines << t.left(i + 1);
                start = i + 1;
            } else {
                lines << ' ' + (last ? t.mid(start) : t.mid(start, i - start));
                start = last ? n : i;
            }
            col = 0;
        }
        col += IsSingleByteChar(t.mid(i, 1)) ? 1 : 2;
    }
    return lines;
}

} // namespace torvelle

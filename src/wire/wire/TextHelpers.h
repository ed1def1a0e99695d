#pragma once
// Small text helpers shared by the chat, the system messages and the
// settlement texts.
#include <QString>
#include <QStringList>

namespace torvelle {

// True when c's first character is single-byte in the GBK code page.
bool IsSingleByteChar(const QString& c);
// s followed by spaces up to n characters; s when it is already as long.
QString PadRight(const QString& s, int n);
// "东风".."白板" for honours, "<rank>条/万/筒" for the suits, "" otherwise.
QString GetTileName(int rank, int suit);
// The lines a text is wrapped into for a list box of the given width in
// columns (single-byte characters count 1, double-byte 2). The text ends at
// its first zero character. Continuation lines begin with one space.
QStringList WrapLines(const QString& text, int width);

} // namespace torvelle

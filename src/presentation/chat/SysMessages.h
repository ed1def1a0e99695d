#pragma once
// Where text around the table ends: the chat history list, wrapped to its
// width, and the two-line ticker of the table window; the one call by which
// any part of the program reports a short line to the player; and the word
// filter of received chat lines.
#include <QString>

namespace torvelle {
struct Client;
namespace ui {
class ListBox;
}
} // namespace torvelle

namespace torvelle::chat {

// The widths of the history: system lines and chat lines (columns, a
// double-byte character counting two); a ticker line's characters.
constexpr int SysLineWidth = 44;
constexpr int ChatLineWidth = 46;
constexpr int TickerLineChars = 45;

// Adds the text to the list as wrapped lines (continuation lines begin with
// a blank); an empty text adds nothing.
void AddWrappedText(ui::ListBox& list, const QString& text, int width);

// The ticker rule: fill Sysmsg(0), then Sysmsg(1); once both hold a line the
// newer moves up and the newest is shown below it.
void PushTickerLine(Client& c, const QString& line);

// A line into the history (wrapped at width columns, scrolled to the end)
// and its first 45 characters into the ticker; an empty line adds nothing to
// the history but still takes a ticker line.
void ShowLine(Client& c, const QString& line, int width);

// A system line: nothing for a blank text; else into the history (wrapped at
// 44 columns, scrolled to the end) and, cut to its first 45 characters, into
// the ticker. The caller's text is left cut.
void AddSysMsg(Client& c, QString& text);

// The text without any of the filter's words (every occurrence, exact
// comparison, in the list's order).
QString FilterChat(const QString& text);

} // namespace torvelle::chat

/*
 * Routes text to the chat history list, wrapped by WrapLines, and to the table window's two-line
 * ticker, and strips filtered words from chat. ShowLine feeds both. AddSysMsg adds the blank
 * check, a notification to sysLineAdded listeners and the cut of the caller's text.
 */
#include "chat/SysMessages.h"

#include "client/Client.h"
#include "wire/TextHelpers.h"

#include <array>

namespace torvelle::chat {

namespace {

// Insults, obscene and spam words that received chat never shows.
constexpr std::array<const char16_t*, 15> FilteredWords{
    u"外挂代练", u"私服", u"赌博网站", u"代充", u"邪教组织",
    u"他妈的", u"王八蛋", u"狗日的", u"傻逼",
    u"色情", u"裸聊", u"黄色网站", u"账号出售", u"fuck", u"shit",
};

void scrollToEnd(ui::ListBox& list)
{
    // Puts the last line on top so the newest line is visible; an empty list is left alone.
    if (list.ListCount() > 0)
        list.setTopIndex(list.ListCount() - 1);
}

void setLine(ui::ListBox& list, const QString& line)
{
    // Each ticker list holds a single line, so it is cleared before the new one is added.
    list.Clear();
    list.AddItem(line);
}

} // namespace

void AddWrappedText(ui::ListBox& list, const QString& text, int width)
{
    for (const QString& line : WrapLines(text, width))
        list.AddItem(line);
}

void PushTickerLine(Client& c, const QString& line)
{
    auto& ticker = c.view.MainForm.Sysmsg;
    // Nothing happens unless both ticker lists exist.
    if (!ticker.exists(0) || !ticker.exists(1))
        return;
    // With "a" and "b" shown, pushing "c" leaves "b" and "c". With only "a" shown, "c" goes into
    // the second line.
    if (ticker(1).ListCount() > 0) {
        setLine(ticker(0), ticker(1).List(0));
        setLine(ticker(1), line);
    } else if (ticker(0).ListCount() > 0) {
        setLine(ticker(1), line);
    } else {
        setLine(ticker(0), line);
    }
}

void ShowLine(Client& c, const QString& line, int width)
{
    auto& history = c.chat.Talk->Text1;
    AddWrappedText(history, line, width);
    scrollToEnd(history);
    PushTickerLine(c, line.left(TickerLineChars));
}

void AddSysMsg(Client& c, QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    ShowLine(c, text, SysLineWidth);
    // Listeners get the full text before the caller's copy is cut.
    c.chat.sysLineAdded.notify(SysLineAdded{text});
    text = text.left(TickerLineChars);
}

QString FilterChat(const QString& text)
{
    QString out = text;
    // Words are removed in list order, so pieces joined by removing an earlier word can form a
    // later word, which is then removed too.
    for (const char16_t* word : FilteredWords)
        out.remove(QString::fromUtf16(word), Qt::CaseSensitive);
    return out;
}

} // namespace torvelle::chat

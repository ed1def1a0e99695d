#pragma once
// The quick phrases: two lists read from "chat.ini" beside the program, a
// double-click sends a phrase with its number, and the phrase button of
// the table window opens, switches and closes the window.
#include <QString>
#include <QStringList>

namespace torvelle {
struct Client;
}

namespace torvelle::chat {

class QuickPhraseWindow;

// The phrases of one section of the file: "num" (its leading number,
// rounded) entries, a missing key giving an empty entry; none when the file
// or the section is missing or "num" does not round into 16 bits.
QStringList ReadPhraseList(const QString& iniPath, const QString& section);

// The window's load: layout by the screen's scale, both lists, the tabs.
void LoadQuickPhrases(Client& c, QuickPhraseWindow& f);
// A double-click on the list (1 or 2): its chosen phrase goes to the table.
void SendPhrase(Client& c, int list);

// The phrase button of the table window.
void imgword2_Click(Client& c);
void imgword2_MouseMove(Client& c);

// Hooks a fresh window and the button.
void WireQuickPhrases(Client& c, QuickPhraseWindow& f);
void WirePhraseButton(Client& c);

} // namespace torvelle::chat

/*
 * Shows two quick-phrase lists read from chat.ini beside the program, laid out at the table's
 * scale, with two tab pictures that switch between the lists. A double-click sends the chosen
 * phrase's number and text to the table, then clears the chat box and hides the window.
 * LoadQuickPhrases fills the lists on the window's load. SendPhrase reads the selection from the
 * window held in c.chat.huifu, the same one the phrase button opens, switches and closes.
 */
#include "chat/QuickPhrases.h"

#include "chat/ChatBox.h"
#include "chat/ChatButtons.h"
#include "client/Client.h"
#include "connection/Senders.h"
#include "dispatch/TableHelpers.h"
#include "view/ControlPictures.h"
#include "wire/IniFile.h"
#include "wire/NumberText.h"

#include <limits>

namespace torvelle::chat {

namespace {

// Picture numbers given to dispatch::LoadPic: each tab has a normal picture and a hover picture.
enum TabPicture { ListTwoTab = 1876, ListTwoHover = 1877, ListOneTab = 1878, ListOneHover = 1879 };

void load(Client& c, ui::Image& img, int id) { dispatch::LoadPic(c, img, id); }

// Restores both tabs' normal pictures, undoing any hover picture set by the mouse-move handlers.
void normalTabs(Client& c, QuickPhraseWindow& f)
{
    load(c, f.Picture1, ListTwoTab);
    load(c, f.Picture2, ListOneTab);
}

void showList(QuickPhraseWindow& f, int list)
{
    // List 1 or 2 becomes the only visible list; any other value hides both.
    f.List1.Visible = list == 1;
    f.List2.Visible = list == 2;
}

void layOut(Client& c, QuickPhraseWindow& f)
{
    // In the small layout the lists fill the window less its frame: 4800 - 450 = 4350 wide and
    // 2730 - 375 = 2355 high. At scale 1 or above they take a fixed 4365 by 2145.
    const bool small = c.view.XScale < 1;
    f.Width = small ? 4800 : 4755;
    f.Height = small ? 2730 : 2550;
    for (ui::ListBox* list : {&f.List1, &f.List2}) {
        if (small) {
            // The lists start below the tabs (30 + 300) and end where the
            // window's frame begins.
            list->Move(180, 330, f.Width - 450, f.Height - 375);
            list->FontSize = 12;
        } else {
            list->Move(195, 330, 4365, 2145);
        }
    }
    const double tabTop = small ? 30 : 45;
    f.Picture1.Move(small ? 180 : 195, tabTop, 900, 300);
    f.Picture2.Move(small ? 1110 : 1125, tabTop, 900, 300);
    f.Label1.Move(f.Width - 330, 45, 240, 240);
    f.Label1.setCaption(QStringLiteral("×"));
    f.Label1.Alignment = ui::AlignCenter;
    f.Picture = view::DesignPicture(c.platform.pictures, small ? QStringLiteral("huifu-small") : QStringLiteral("huifu"));
}

void setTip(QuickPhraseWindow& f, int list)
{
    ui::ListBox& l = list == 1 ? f.List1 : f.List2;
    // The tooltip shows the clicked phrase in full. With no selection (index -1) the old tooltip
    // stays.
    if (l.listIndex() >= 0)
        l.ToolTipText = l.List(l.listIndex());
}

void pickTab(Client& c, QuickPhraseWindow& f, int list)
{
    // Picture1 shows list 2 and Picture2 shows list 1, as wired below.
    showList(f, list);
    normalTabs(c, f);
}

} // namespace

QStringList ReadPhraseList(const QString& iniPath, const QString& section)
{
    IniFile ini;
    ini.setINIFileName(iniPath);
    const IniSection keys = ini.GetIniSection(section);
    // The leading number is rounded into the 16-bit range. An empty result gives no phrases, and
    // zero or a negative count gives none because the loop never runs. For example, "3abc" gives 3
    // and reads keys "1" to "3".
    const auto n = RoundToRange(LeadingNumber(keys.value(QStringLiteral("num"))),
                                std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    QStringList phrases;
    for (int i = 1; n && i <= *n; ++i)
        phrases << keys.value(QString::number(i));
    return phrases;
}

void LoadQuickPhrases(Client& c, QuickPhraseWindow& f)
{
    layOut(c, f);
    const QString path = IniFile::JoinPath(c.platform.process.appPath(), QStringLiteral("chat.ini"));
    // Phrase1 fills List1 and Phrase2 fills List2. AddItem appends to whatever the lists already
    // hold.
    for (const QString& phrase : ReadPhraseList(path, QStringLiteral("Phrase1")))
        f.List1.AddItem(phrase);
    for (const QString& phrase : ReadPhraseList(path, QStringLiteral("Phrase2")))
        f.List2.AddItem(phrase);
    normalTabs(c, f);
    f.Picture1.Tag = f.Picture2.Tag = QStringLiteral("0");
    // The window opens on list 2.
    showList(f, 2);
}

void SendPhrase(Client& c, int list)
{
    // Nothing is sent outside a running hand, and the window stays as it is.
    if (!c.conn.HandRunning)
        return;
    auto& f = c.chat.huifu.get();
    const ui::ListBox& l = list == 1 ? f.List1 : f.List2;
    if (l.ListCount() == 0 || l.listIndex() < 0)
        return;
    wire::ChatOut out = OwnChat(c, list == 1 ? wire::ChatKindPhrase1 : wire::ChatKindPhrase2);
    // Only list 2 carries the mark. number is the 1-based place in its list, so the third phrase
    // of either list goes out as 3.
    out.listMark = list == 2 ? wire::ChatListTwoMark : 0;
    out.number = int16_t(l.listIndex() + 1);
    auto& chat = c.chat;
    auto& box = c.view.MainForm.Chat;
    const QString& own = c.dispatch.Users[0].NickName;
    const QString& phrase = l.List(l.listIndex());
    // Whisper form is used only while the chat box still contains the prefix. The sent text then
    // uses the prefix without its first character.
    if (!chat.WhisperPrefix.isEmpty() && box.text().contains(chat.WhisperPrefix)) {
        out.whisperSeat = chat.WhisperSeat;
        out.text = own + chat.WhisperPrefix.mid(1) + phrase;
    } else {
        out.text = own + QStringLiteral("说道: ") + phrase;
    }
    // A frame the full ring refused leaves the box and the window as they were.
    const auto frame = wire::EncodeChat(out);
    // When encoding gives no frame nothing is sent, yet the box is still cleared and the window
    // hidden.
    if (frame && !connection::SendFrame(c, *frame))
        return;
    box.setText(QString());
    chat.WhisperPrefix.clear();
    f.Hide();
    box.SetFocus();
}

void imgword2_Click(Client& c)
{
    // The history and emoticon windows are closed first, each only if loaded, so neither is loaded
    // just to be hidden.
    if (c.chat.Talk.isLoaded())
        c.chat.Talk->Hide();
    if (c.chat.frmBiaoqing.isLoaded())
        c.chat.frmBiaoqing->Hide();
    auto& w = c.chat.huifu.get();
    // Clicking again hides the window while list 2 shows; while list 1 shows it switches back to
    // list 2.
    if (w.Visible) {
        if (w.List2.Visible)
            w.Hide();
        else
            showList(w, 2);
        return;
    }
    // The window is placed over the table picture each time it opens, before it is shown.
    PlaceOverPic1(c, w, 0.62, 120, 0.52, 0);
    showList(w, 2);
    w.Show(0, &c.view.MainForm);
    normalTabs(c, w);
    w.Visible = true;
}

void imgword2_MouseMove(Client& c)
{
    LightChatButton(c, c.view.MainForm.imgword2, 666);
}

void WireQuickPhrases(Client& c, QuickPhraseWindow& f)
{
    Client* cl = &c;
    QuickPhraseWindow* w = &f;
    f.onLoad = [cl, w] { LoadQuickPhrases(*cl, *w); };
    // A double-click sends the phrase; a single click only updates the tooltip.
    f.List1.onDblClick = [cl] { SendPhrase(*cl, 1); };
    f.List2.onDblClick = [cl] { SendPhrase(*cl, 2); };
    f.List1.onClick = [w] { setTip(*w, 1); };
    f.List2.onClick = [w] { setTip(*w, 2); };
    f.Picture1.onClick = [cl, w] { pickTab(*cl, *w, 2); };
    f.Picture2.onClick = [cl, w] { pickTab(*cl, *w, 1); };
    // Hovering swaps in the hover picture, and normalTabs puts the normal one back on a tab click
    // or on load.
    f.Picture1.onMouseMove = [cl, w](int, int, double, double) { load(*cl, w->Picture1, ListTwoHover); };
    f.Picture2.onMouseMove = [cl, w](int, int, double, double) { load(*cl, w->Picture2, ListOneHover); };
    f.Label1.onClick = [w] { w->Hide(); };
}

void WirePhraseButton(Client& c)
{
    Client* cl = &c;
    c.view.MainForm.imgword2.onClick = [cl] { imgword2_Click(*cl); };
    c.view.MainForm.imgword2.onMouseMove = [cl](int, int, double, double) { imgword2_MouseMove(*cl); };
}

} // namespace torvelle::chat

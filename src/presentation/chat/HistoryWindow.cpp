/*
 * Lays out the chat history window at the table's scale, places it over the table and opens or
 * hides it from the chat label. Alt and C pressed in its list also hide it, tracked by two flags
 * on the view, and every new desk hides it. WireHistory hooks the window's own controls, and
 * WireChatLabel hooks the table window's label and the deskLaid event.
 */
#include "chat/HistoryWindow.h"

#include "client/Client.h"
#include "input/TableKeys.h"
#include "view/ControlPictures.h"

namespace torvelle::chat {

namespace {

// Key codes compared in Text1_KeyDown.
constexpr int KeyAlt = 18;
constexpr int KeyC = 67;

// The small background's size in pixels.
constexpr double SmallWidth = 248, SmallHeight = 134;

void layOut(Client& c, TalkWindow& f)
{
    auto& pictures = c.platform.pictures;
    f.Pic1.Move(0, 0, SmallWidth, SmallHeight);
    f.Pic1.Picture = view::DesignPicture(pictures, QStringLiteral("talk-small"));
    // At scale 1 or above the window takes its larger size and the "talk" background. Below that
    // it reuses the small picture just put on Pic1, and the list is sized from Pic1 less a margin.
    if (c.view.XScale >= 1) {
        f.Width = 4755;
        f.Height = 2550;
        f.Text1.Move(13, 24, 290, 132);
        f.Picture = view::DesignPicture(pictures, QStringLiteral("talk"));
    } else {
        f.Width = 3720;
        f.Height = 2010;
        f.Text1.Move(14, 18.5, f.Pic1.Width - 30, f.Pic1.Height - 35);
        f.Picture = f.Pic1.Picture;
    }
    // The close label stands 22 units in from the right of the scaled area, so it follows
    // whichever width was chosen above.
    f.Label1.Move(f.ScaleWidth() - 22, 3, 16, 16);
    f.Label1.setCaption(QStringLiteral("×"));
    f.Label1.Alignment = ui::AlignCenter;
}

} // namespace

void LoadTalk(Client& c, TalkWindow& f)
{
    layOut(c, f);
    // The list holds the keys from the start, so that Alt, C closes the
    // window before anything in it was clicked.
    f.Text1.SetFocus();
    const auto& mf = c.view.MainForm;
    // The window sits 68.5% down and 30% across the table picture, offset by the main form's own
    // place. For example, with Pic1 6000 high it sits 4110 below Pic1's top.
    f.Top = mf.Top + mf.Pic1.Top + 0.685 * mf.Pic1.Height;
    f.Left = mf.Left + mf.Pic1.Left + 0.3 * mf.Pic1.Width;
}

void ToggleTalk(Client& c)
{
    if (c.chat.Talk.isLoaded() && c.chat.Talk->Visible)
        c.chat.Talk->Hide();
    else
        view::ShowTalkOverTable(c);
}

void Text1_KeyDown(Client& c, int keyCode)
{
    // s[0] records Alt and s[1] records C. Any other key clears both, so Alt, X, C leaves {0, 1}
    // and does not close the window.
    auto& s = c.view.AltCState;
    if (keyCode == KeyAlt)
        s[0] = 1;
    else if (keyCode == KeyC)
        s[1] = 1;
    else
        s = {0, 0};
    if (s[0] == 1 && s[1] == 1) {
        // The flags are cleared before hiding so the next opening starts with no key half-counted.
        s = {0, 0};
        c.chat.Talk->Hide();
    }
}

void WireHistory(Client& c, TalkWindow& f)
{
    // The handlers keep raw pointers, so the client and the window must outlive them.
    Client* cl = &c;
    TalkWindow* w = &f;
    f.onLoad = [cl, w] { LoadTalk(*cl, *w); };
    f.Label1.onClick = [w] { w->Hide(); };
    f.Text1.onKeyDown = [cl](int& key, int) { Text1_KeyDown(*cl, key); };
}

void WireChatLabel(Client& c)
{
    Client* cl = &c;
    c.view.MainForm.Lbchat.onClick = [cl] { ToggleTalk(*cl); };
    // The window is hidden only when it is loaded, so a new desk never loads it just to hide it.
    c.tableEvents.deskLaid.listen([cl](const DeskLaid&) {
        if (cl->chat.Talk.isLoaded())
            cl->chat.Talk->Hide();
    });
}

} // namespace torvelle::chat

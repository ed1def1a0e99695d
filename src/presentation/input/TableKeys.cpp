#include "input/TableKeys.h"

#include "client/Client.h"
#include "client/LogCategory.h"
#include "connection/HallWindow.h"
#include "play/OwnedWindows.h"
#include "props/PropBridge.h"
#include "ui/Input.h"

#include <exception>
#include <functional>
#include <initializer_list>

namespace torvelle::view {

namespace {

using Step = std::function<void()>;

// Runs the steps in order; a step that fails ends only itself and is
// reported, and the next step runs.
void runSteps(const char* handler, std::initializer_list<Step> steps)
{
    for (const Step& step : steps) {
        try {
            step();
        } catch (const std::exception& e) {
            reportFault({lcPresentation(), QLatin1String(handler)}, QString::fromUtf8(e.what()));
        }
    }
}

bool functionKey(int key) { return key >= KeyF1 && key <= KeyF6; }

// The plug-in hears a key while it runs.
void tellPlugin(Client& c, int key)
{
    rewards::CallRunningProp(c, "SetKeyDown", [key](PropPlugin& p) { p.SetKeyDown(key); });
}

void tellBank(Client& c)
{
    rewards::CallRunningProp(c, "setbankstate", [](PropPlugin& p) { p.setbankstate(2); });
}

void hideCard(Client& c)
{
    if (c.Information.isLoaded())
        c.Information->Hide();
}

// The window and the hall go down; the player is away.
Step minimiseAll(Client& c) { return [&c] { c.view.MainForm.setWindowState(ui::StateMinimized); }; }
Step minimiseHall(Client& c) { return [&c] { connection::MinimizeHall(c); }; }
Step playAlone(Client& c) { return [&c] { c.play.TurnSeconds = 0; }; }

void bossKeyOnWindow(Client& c)
{
    c.play.BossKeyDown = True;
    runSteps("window keys", {
        [&c] { c.Information.Unload(); },
        [&c] { c.chat.Talk->Hide(); },
        [&c] { c.chat.huifu->Hide(); },
        minimiseAll(c), minimiseHall(c),
    });
}

// The boss key of the chat box and of the table: the floating windows and
// result boards go, every turn from now on plays itself; the table also
// tells the plug-in.
void bossKeyHidingBoards(Client& c, const char* handler, bool tellsPlugin)
{
    c.play.BossKeyDown = True;
    runSteps(handler, {
        [&c] { hideCard(c); },
        [&c] { c.chat.Talk->Hide(); },
        [&c] { c.settings.VosSet.get().Hide(); },
        [&c] { c.frmExit.Hide(); },
        [&c] { c.boards.Hero.Hide(); },
        [&c] { c.boards.Score.Hide(); },
        playAlone(c),
        [&c, tellsPlugin] {
            if (tellsPlugin)
                tellPlugin(c, KeyF1);
        },
        minimiseAll(c), minimiseHall(c),
    });
}

// Esc on the table: the plug-in's bank, then the side panels; when no
// purchase or prize panel was up, the exit dialog.
void escapeOnTable(Client& c)
{
    auto& f = c.view.MainForm;
    tellBank(c);
    if (f.Pic_matchDetail.Visible)
        f.Pic_matchDetail.Visible = false;
    if (f.Pic_sortDetail.Visible)
        f.Pic_sortDetail.Visible = false;
    for (ui::PictureBox* panel : {&f.Pic_buy, &f.Pic_chipinfo, &f.Pic_prizesort}) {
        if (panel->Visible) {
            panel->Visible = false;
            return;
        }
    }
    ToggleExitDialog(c);
}

// Alt and C in either order open the chat history; any other key between
// them cancels.
void altC(Client& c, int key)
{
    auto& s = c.view.AltCState;
    if (key == KeyAlt)
        s[0] = 1;
    else if (key == KeyC)
        s[1] = 1;
    else
        s = {0, 0};
    if (s[0] == 1 && s[1] == 1) {
        s = {0, 0};
        ShowTalkOverTable(c);
    }
}

} // namespace

bool ChatFocused(const Client& c) { return c.view.MainForm.ActiveControl == &c.view.MainForm.Chat; }

void ToggleExitDialog(Client& c)
{
    auto& d = c.frmExit;
    if (d.Visible) {
        d.Hide();
        return;
    }
    // Loaded first, so that the choice of texts below is the last word.
    d.load();
    if (c.view.AniOn) {
        d.Label1.Visible = false;
        d.Label2.Visible = false;
        d.Label3.Visible = true;
    } else {
        d.Label2.Visible = c.conn.InGame && !c.conn.WatchMode;
    }
    play::CentreOverTable(c, d);
    d.Show(0, &c.view.MainForm);
    d.Visible = true;
}

void ShowTalkOverTable(Client& c)
{
    const auto& f = c.view.MainForm;
    auto& talk = c.chat.Talk.get();
    talk.Top = f.Top + f.Pic1.Top + 0.62 * f.Pic1.Height + 120;
    talk.Left = f.Left + f.Pic1.Left + 0.3 * f.Pic1.Width;
    talk.Text1.setTopIndex(talk.Text1.lastTopIndex());   // opens on the newest page
    talk.Show(0, &c.view.MainForm);
    talk.Visible = true;
}

void Form_KeyDown(Client& c, int& keyCode, int)
{
    const int key = keyCode;
    runSteps("window keys", {[&c, key] {
        if (functionKey(key) && (key == KeyF1 || !ChatFocused(c)))
            tellPlugin(c, key);
    }});
    if (key == KeyF1)
        bossKeyOnWindow(c);
}

void Chat_KeyDown(Client& c, int& keyCode, int)
{
    const int key = keyCode;
    runSteps("chat box keys", {[&c, key] {
        if (functionKey(key))
            tellPlugin(c, key);
    }});
    if (key == KeyF1)
        bossKeyHidingBoards(c, "chat box keys", false);
}

void Pic1_KeyDown(Client& c, int keyCode, int)
{
    if (keyCode == KeyF1)
        bossKeyHidingBoards(c, "table keys", true);
    if (keyCode == KeyEsc) {
        runSteps("table keys", {[&c] { escapeOnTable(c); }});
        return;
    }
    altC(c, keyCode);
}

void Sysmsg_KeyDown(Client& c, int, int& keyCode, int)
{
    if (keyCode != KeyF1)
        return;
    c.play.BossKeyDown = True;
    runSteps("message line keys", {
        [&c] { c.Information.Unload(); },
        [&c] { c.chat.Talk->Hide(); },
        [&c] { c.chat.huifu->Hide(); },
        [&c] { c.settings.VosSet.get().Hide(); },
        [&c] { c.frmExit.Unload(); },
        [&c] { c.boards.Hero.Hide(); },
        [&c] { c.boards.Score.Hide(); },
        playAlone(c),
        [&c] { c.settings.FrmRule.get().Hide(); },
        [&c] { c.chat.frmBiaoqing->Hide(); },
        [&c] { tellPlugin(c, KeyF1); },
        minimiseAll(c), minimiseHall(c),
    });
}

void WireTableKeys(Client& c)
{
    auto& f = c.view.MainForm;
    Client* cl = &c;
    f.onKeyDown = [cl](int& key, int shift) { Form_KeyDown(*cl, key, shift); };
    f.Chat.onKeyDown = [cl](int& key, int shift) { Chat_KeyDown(*cl, key, shift); };
    f.Pic1.onKeyDown = [cl](int& key, int shift) { Pic1_KeyDown(*cl, key, shift); };
    f.Sysmsg.onKeyDown = [cl](int i, int& key, int shift) { Sysmsg_KeyDown(*cl, i, key, shift); };
}

} // namespace torvelle::view

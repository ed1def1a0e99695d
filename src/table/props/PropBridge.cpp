/*
 * Starts, tracks and ends the prop plug-in of the table. InitGameDll shows the bank, creates the
 * plug-in object and calls Initdll and then GetBaoInfo through CallProp. It then copies the chest
 * timing and text position into play state and prepares the chest pictures. PropState records how
 * far this got: -1 not started, 0 refused or exited, 1 or 2 started, with 2 when GetBaoInfo
 * returns true. RunningProp hands out the object only from 1 up, and ExitPropPlugin calls InitExit
 * and clears the chest display.
 */
#include "props/PropBridge.h"

#include "platform/Faults.h"
#include "table/LogCategory.h"
#include "table/Table.h"
#include "wire/Gbk.h"


namespace torvelle::rewards {

namespace {
constexpr int ChestPictures = 14;   // ImgProp(1..14) beside the design's 0
const QString PluginKey = QStringLiteral("zevevazoz");

void logStart(const QString& what) { qCWarning(lcTable).noquote() << "prop plug-in:" << what; }

// Creates the plug-in object when there is none: false when it could not be
// (PropState says why).
bool createPlugin(Table& c)
{
    auto& r = c.rewards;
    // An existing object is reused without the checks below.
    if (r.PropObj)
        return true;
    if (!c.conn.HandRunning || !c.platform.plugins.installed()) {
        r.PropState = -1;
        return false;
    }
    r.PropObj = c.platform.plugins.create();
    if (!r.PropObj)
        logStart(QStringLiteral("the plug-in object could not be created"));
    return r.PropObj != nullptr;
}

void hideChestPictures(Table& c)
{
    auto& imgs = c.view.MainForm.ImgProp;
    // Loaded copies are unloaded from the top down; the design's index 0 is only hidden and
    // disabled.
    for (int i = ChestPictures; i >= 1; --i)
        if (imgs.exists(i))
            imgs.Unload(i);
    if (imgs.exists(0)) {
        imgs(0).Visible = false;
        imgs(0).Enabled = false;
    }
}

void loadChestPictures(Table& c)
{
    auto& imgs = c.view.MainForm.ImgProp;
    hideChestPictures(c);
    // Without the design picture at index 0, no copies are loaded.
    if (!imgs.exists(0))
        return;
    for (int i = 1; i <= ChestPictures; ++i) {
        ui::Image& im = imgs.Load(i);
        im.Visible = false;
        im.Enabled = false;
    }
}

// Initdll and GetBaoInfo; a throw from either ends the start with -1.
bool startPlugin(Table& c)
{
    auto& r = c.rewards;
    PropPlugin& p = *r.PropObj;
    int16_t arg = c.conn.Args.PropArg;
    // Exactly 1.0 passes 1; any other vertical scale passes 2.
    const int scale = c.view.YScale == 1.0 ? 1 : 2;
    const std::optional<bool> started = CallProp("Initdll", [&] {
        return p.Initdll(c.conn.Args.UserName, r.VipToken, QStringLiteral("DLL"),
                         reinterpret_cast<uintptr_t>(&c.view.MainForm), PluginKey, scale, arg);
    });
    if (!started)
        return false;
    // A refusal drops the object and sets PropState to 0, so a later InitGameDll creates a new
    // one.
    if (!*started) {
        c.play.PropStarted = False;
        r.PropState = 0;
        r.PropObj.reset();
        return false;
    }
    const std::optional<bool> chests = CallProp("GetBaoInfo", [&] { return p.GetBaoInfo(r.Chests); });
    if (!chests)
        return false;
    r.PropState = *chests ? 2 : 1;
    return true;
}

} // namespace

bool InitGameDll(Table& c)
{
    auto& r = c.rewards;
    auto& f = c.view.MainForm;
    f.Bank.Visible = true;
    f.Bank.ZOrder(0);
    f.KeyPreview = true;
    c.play.PrizeLists = {};
    if (!createPlugin(c))
        return false;
    // Checked again because createPlugin returns true for an existing object without testing
    // HandRunning.
    if (!c.conn.HandRunning) {
        r.PropState = -1;
        return false;
    }
    // Set before startPlugin, so a throw there leaves it at -1.
    r.PropState = -1;
    if (!startPlugin(c))
        return false;
    c.play.ChestAniTime = r.Chests.timing[1];
    c.play.ChestTextPos = {double(r.Chests.textPos[0]), double(r.Chests.textPos[1])};
    loadChestPictures(c);
    c.play.PropStarted = True;
    return true;
}

void ExitPropPlugin(Table& c, int flag)
{
    auto& r = c.rewards;
    // Only a started plug-in (PropState 1 or 2) that still holds its object is exited.
    if (r.PropState < 1 || !r.PropObj)
        return;
    int16_t f = static_cast<int16_t>(flag);
    CallProp("InitExit", [&] { r.PropObj->InitExit(f); });
    r.PropState = 0;
    c.play.PropStarted = False;
    c.view.MainForm.TimerProp.setEnabled(false);
    c.play.ChestPicking = False;
    c.play.ChestAniOn = False;
    ++c.play.ChestScene;
    hideChestPictures(c);
    auto& lb = c.view.MainForm.LbProp;
    lb.setCaption(QString());
    lb.Visible = false;
}

PropPlugin* RunningProp(Table& c)
{
    if (c.rewards.PropState < 1)
        return nullptr;
    // Null until the start reached 1, unlike HeldProp, which returns any held object.
    return c.rewards.PropObj.get();
}

PropPlugin* HeldProp(Table& c)
{
    return c.rewards.PropObj.get();
}

bool PropObjExists(const Table& c)
{
    return c.rewards.PropObj != nullptr;
}

void RecState(PropPlugin& p, int kind, bool flag, int seat)
{
    bool f = flag;
    CallProp("rec_state", [&] { p.rec_state(kind, f, seat); });
}

void ReportPropThrow(const char* method, const QString& what)
{
    reportFault({lcTable(), QStringLiteral("prop plug-in %1").arg(QLatin1String(method))}, what);
}

int AnsiByteLen(const QString& s)
{
    // The length in GBK bytes: "ab" gives 2, and two Chinese characters give 4.
    return int(gbk::encode(s).size());
}

} // namespace torvelle::rewards

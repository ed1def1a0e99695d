#include "props/PropBridge.h"

#include "connection/Senders.h"
#include "table/Table.h"

namespace torvelle::rewards {

namespace {
constexpr int ItemOrderType = 93;
}

bool InitGameDll(Table& c)
{
    auto& r = c.rewards;
    r.PropObj = c.platform.plugins.create();
    c.rewards.PropState = r.PropObj ? 1 : -1;
    c.play.PropStarted = r.PropObj ? True : False;
    // The plug-in hears the function keys wherever the focus is.
    if (r.PropObj)
        c.view.MainForm.KeyPreview = true;
    return c.rewards.PropState == 1;
}

void ExitPropPlugin(Table& c, int flag)
{
    if (PropMethods* m = RunningProp(c))
        m->InitExit(flag);
    c.rewards.PropState = 0;
    c.play.PropStarted = False;
    c.rewards.PropObj.reset();
}

PropMethods* RunningProp(Table& c)
{
    if (c.rewards.PropState < 1 || !c.rewards.PropObj)
        return nullptr;
    return dynamic_cast<PropMethods*>(c.rewards.PropObj.get());
}

bool PropObjExists(const Table& c)
{
    return c.rewards.PropObj != nullptr;
}

void SendItemOrder(Table& c, int kind, int item, int count)
{
    MsgFrame f;
    f[frameoff::Type] = ItemOrderType;
    FrameWriter(f, frameoff::Body).u8(static_cast<uint8_t>(kind)).le32(static_cast<uint32_t>(item))
        .le32(static_cast<uint32_t>(count));
    connection::SendFrame(c, f);
}

void RefreshChipText(Table& c, bool)
{
    ++c.rewards.ChipRefreshes;
}

} // namespace torvelle::rewards

#pragma once
// The table's side of the prop plug-in: starting and shutting it, and the
// calls the dispatcher makes. Every call reaches the plug-in only while it
// runs (PropState >= 1) and offers the method.
#include "props/PropMethods.h"

namespace torvelle {
struct Table;

namespace rewards {
// Starts the plug-in: PropState 1 when it started, -1 when none is there.
bool InitGameDll(Table& c);
// Tells a running plug-in InitExit(flag), then PropState 0 and the plug-in
// shut.
void ExitPropPlugin(Table& c, int flag);
// The plug-in's methods when it runs, else nullptr.
PropMethods* RunningProp(Table& c);
// The plug-in object exists (whatever its state).
bool PropObjExists(const Table& c);

// The cigarette order (kind 2, item 3) sent at the settlement.
void SendItemOrder(Table& c, int kind, int item, int count);
// Re-reads the chip stake and re-sends it when it changed.
void RefreshChipText(Table& c, bool force);
} // namespace rewards
} // namespace torvelle

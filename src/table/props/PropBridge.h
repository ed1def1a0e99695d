#pragma once
// The table's side of the prop plug-in: starting and stopping it, and the
// calls the dispatcher, the keys and the tick make. A plug-in call is made
// only while it runs (PropState >= 1).
#include "platform/PropPlugin.h"

#include <QString>

namespace torvelle {
struct Table;

namespace rewards {
// Starts the plug-in at a user record: True when it started (PropState 1,
// or 2 with chests). A missing library, no hand running or a throwing
// Initdll/GetBaoInfo leave PropState -1; a library that cannot be created
// leaves 0 (tried again at the next record); Initdll False releases it.
bool InitGameDll(Table& c);
// Stops a running plug-in: InitExit(flag), PropState 0, the chests and the
// plug-in's text put away. The object is kept for a later start.
void ExitPropPlugin(Table& c, int flag);
// The plug-in when it runs, else nullptr.
PropPlugin* RunningProp(Table& c);
// The plug-in object, held whatever its state (user records reach it).
PropPlugin* HeldProp(Table& c);
// The plug-in object exists (whatever its state).
bool PropObjExists(const Table& c);
// rec_state with a flag the plug-in may not write back.
void RecState(PropPlugin& p, int kind, bool flag, int seat);

// GBK bytes of s: 2 per double-byte character, else 1.
int AnsiByteLen(const QString& s);

// Re-reads the chip stake and re-sends it when it changed.
void RefreshChipText(Table& c, bool force);
} // namespace rewards
} // namespace torvelle

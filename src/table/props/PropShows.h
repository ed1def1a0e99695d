#pragma once
// The prop plug-in's shows on the table that are not built yet. Each does
// the least its callers need and says so.
namespace torvelle {
struct Table;
}

namespace torvelle::rewards {

// The chest animation after a settled hand: not built yet, no chest shows.
void PlayBaoXiang(Table& c);
// The plug-in's prize show is put away before a new deal: not built yet,
// nothing is shown to put away.
void ResetPropShow(Table& c);

} // namespace torvelle::rewards

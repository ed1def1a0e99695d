#pragma once
// The sound settings and rules windows of the table, each loaded on its
// first use and then only shown and hidden.
#include "settings/SettingsForms.h"

namespace torvelle {
struct Client;
namespace settings {

struct SettingsWindows {
    explicit SettingsWindows(Client& c);

    ui::LazyForm<SoundSettingsForm> VosSet;
    ui::LazyForm<RuleForm> FrmRule;
};

} // namespace settings
} // namespace torvelle

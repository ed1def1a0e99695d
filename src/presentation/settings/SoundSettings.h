#pragma once
// The sound settings window's behaviour: its load, the four row switches,
// 确定 and 取消, and the bar button that opens and closes it. The settings
// last until the program ends and are never saved.
namespace torvelle {
struct Client;
namespace settings {

class SoundSettingsForm;

void VosSet_Load(Client& c, SoundSettingsForm& f);
// Switches row 0 背景音乐, 1 系统声音, 2 功能声音 or 3 方言选择.
void Command2_Click(Client& c, int index);
// 0 确定 keeps what was switched, 1 取消 switches it back; both hide.
void Command1_Click(Client& c, int index);

// The bar's settings button: hides a visible window, else shows it at the
// lower right of the table. The plug-in notice that follows is the bar's.
void ShowSoundSettings(Client& c);

} // namespace settings
} // namespace torvelle

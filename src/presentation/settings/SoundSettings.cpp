/*
 * Runs the sound settings window. Its four rows toggle background music, system sounds, effect
 * sounds and the voice language, and each switch takes effect at once. RowChanged keeps each row's
 * parity of switches, so 取消 can undo the changes by switching every odd row once more, while 确定
 * just forgets them. Each switch's picture is taken from VosSetResId according to the row's
 * current state.
 */
#include "settings/SoundSettings.h"

#include "client/Client.h"
#include "play/SoundPlayer.h"
#include "props/PropBridge.h"
#include "props/PropBridge.h"
#include "settings/RuleWindow.h"
#include "settings/SettingsForms.h"
#include "view/ControlPictures.h"

#include <cmath>

namespace torvelle::settings {

namespace {

constexpr int FullVolume = 3000;
const QString Mandarin = QStringLiteral("00");
const QString Dialect = QStringLiteral("27");

// Entries of the settings pictures.
enum Entry { Ok = 0, Cancel = 2, TurnOff = 4, TurnOn = 5, DialectFace = 6, MandarinFace = 7 };

void showEntry(Client& c, ui::Image& target, int entry)
{
    view::LoadResPic(c.platform.pictures, c.view.Ids.VosSetResId[std::size_t(entry)].toInt(), view::kPictureType,
                     target);
}

// An on/off row shows 关闭 while on (a click turns it off), 开启 while off.
int switchEntry(int16_t on) { return on ? TurnOff : TurnOn; }

int languageEntry(const Client& c) { return c.dispatch.Users[0].VoiceLang == Mandarin ? MandarinFace : DialectFace; }

bool rowOn(const Client& c, int row)
{
    // Callers pass only rows 0..2: row 0 is music, 1 is system sounds, and any other row is effect
    // sounds.
    return (row == 0 ? c.play.BgMusicOn : row == 1 ? c.play.SysSoundOn : c.play.FuncSoundOn) != 0;
}

void switchMusic(Client& c)
{
    if (c.play.BgMusicOn) {
        c.play.BgMusicOn = False;
        play::StopWave(c);
    } else {
        c.play.BgMusicOn = True;
        // Turning music on plays SoundFile[1] and sets it to FullVolume; turning it off stops the
        // wave.
        play::PlayWave(c, c.play.SoundFile[1], true);
        play::SetWaveVolume(c, FullVolume);
    }
}

void switchEffects(Client& c)
{
    c.play.FuncSoundOn = c.play.FuncSoundOn ? False : True;
    // A running prop plug-in is told the new effect-sound state; with none running, only the flag
    // changes.
    if (PropPlugin* prop = rewards::RunningProp(c))
        rewards::RecState(*prop, 1, c.play.FuncSoundOn != 0, -1);
}

// Mandarin for all three seats (male seats of voice 20 speak with 30), or
// the dialect with each male seat's own voice back.
void switchLanguage(Client& c)
{
    // The direction follows seat 0's language alone: any value other than Mandarin switches all
    // seats to Mandarin.
    const bool toMandarin = c.dispatch.Users[0].VoiceLang != Mandarin;
    const QString app = c.platform.process.appPath();
    for (std::size_t s = 0; s < 3; ++s) {
        auto& u = c.dispatch.Users[s];
        u.VoiceLang = toMandarin ? Mandarin : Dialect;
        // Only seats with SexByte 1 have their voice code changed. Going to the dialect restores
        // SavedVoice; going to Mandarin maps 20 to 30 and keeps any other code.
        if (u.SexByte != 1)
            continue;
        if (!toMandarin)
            u.VoiceCode = c.dispatch.SavedVoice[s];
        else if (u.VoiceCode == QStringLiteral("20"))
            u.VoiceCode = QStringLiteral("30");
    }
    c.play.VoicePath = app + (toMandarin ? QStringLiteral("\\..\\common\\mj\\") : QStringLiteral("\\..\\common\\plvtn\\"));
}

// One switch of a row with its whole effect, RowChanged aside.
void switchRow(Client& c, SoundSettingsForm& f, int row)
{
    // Command2 has only element 0 until VosSet_Load loads rows 1..3, so a row that is not loaded
    // yet changes nothing.
    if (!f.Command2.exists(row))
        return;
    switch (row) {
    case 0: switchMusic(c); break;
    case 1: c.play.SysSoundOn = c.play.SysSoundOn ? False : True; break;
    case 2: switchEffects(c); break;
    default: switchLanguage(c); break;
    }
    showEntry(c, f.Command2(row), row < 3 ? switchEntry(rowOn(c, row)) : languageEntry(c));
}

} // namespace

void VosSet_Load(Client& c, SoundSettingsForm& f)
{
    f.Picture = WindowBackground(c.platform, QStringLiteral("vosset"));
    for (int i = 0; i < 2; ++i) {
        ui::Image& button = f.Command1(i);
        button.Width = 65;
        button.Height = 30;
        showEntry(c, button, i == 0 ? Ok : Cancel);
    }
    f.Command1(0).Move(28, 264);
    // 取消 sits 1.4 button widths right of 确定's left edge: with width 65 and left 28 it lands at
    // round(91 + 28) = 119.
    f.Command1(1).Move(std::round(f.Command1(0).Width * 1.4 + f.Command1(0).Left), 264);
    for (int i = 1; i < SoundSettingsForm::Rows; ++i)
        f.Command2.Load(i).Visible = true;
    for (int i = 0; i < SoundSettingsForm::Rows; ++i) {
        f.RowChanged[std::size_t(i)] = False;
        const ui::Image& title = f.Image1(i);
        // Each switch sits 20 pixels right of its row title and 3 lower. Row 0's title at 16 with
        // width 91 puts it at left 127, top 43, matching its designed place.
        f.Command2(i).Move(title.Left + title.Width + 20, title.Top + 3, 65, 30);
        showEntry(c, f.Command2(i), i < 3 ? switchEntry(rowOn(c, i)) : languageEntry(c));
    }
}

void Command2_Click(Client& c, int index)
{
    if (index < 0 || index >= SoundSettingsForm::Rows)
        return;
    SoundSettingsForm& f = *c.settings.VosSet;
    f.RowChanged[std::size_t(index)] = f.RowChanged[std::size_t(index)] ? False : True;
    switchRow(c, f, index);
}

void Command1_Click(Client& c, int index)
{
    SoundSettingsForm& f = *c.settings.VosSet;
    f.Hide();
    // One more switch undoes any odd number of switches, because each row toggles between two
    // states.
    if (index == 1)
        for (int row = 0; row < SoundSettingsForm::Rows; ++row)
            if (f.RowChanged[std::size_t(row)])
                switchRow(c, f, row);
    f.RowChanged = {};
}

void ShowSoundSettings(Client& c)
{
    SoundSettingsForm& f = *c.settings.VosSet;
    if (f.Visible) {
        f.Hide();
        return;
    }
    f.Visible = true;
    const auto& mf = c.view.MainForm;
    // The window is placed against the lower right of Pic1 in screen terms: its top is 1.35 window
    // heights above Pic1's bottom, and its left is 1.1 widths left of Pic1's right edge.
    f.Top = mf.Pic1.Top + mf.Top + mf.Pic1.Height - 1.35 * f.Height;
    f.Left = mf.Pic1.Left + mf.Left + mf.Pic1.Width - 1.1 * f.Width;
}

} // namespace torvelle::settings

/*
 * Holds the factories of the sound settings and rules windows. Each factory builds its form on
 * first use and connects the form's events to free functions through the client or the platform.
 */
#include "settings/SettingsWindows.h"

#include "client/Client.h"
#include "settings/RuleWindow.h"
#include "settings/SoundSettings.h"

namespace torvelle::settings {

namespace {

std::unique_ptr<SoundSettingsForm> makeSoundSettings(Client& c)
{
    auto f = std::make_unique<SoundSettingsForm>();
    SoundSettingsForm* form = f.get();
    f->onLoad = [&c, form] { VosSet_Load(c, *form); };
    f->Command2.onClick = [&c](int index) { Command2_Click(c, index); };
    f->Command1.onClick = [&c](int index) { Command1_Click(c, index); };
    return f;
}

std::unique_ptr<RuleForm> makeRules(Platform& p)
{
    auto f = std::make_unique<RuleForm>();
    RuleForm* form = f.get();
    f->onLoad = [&p, form] { FrmRule_Load(p, *form); };
    // One hide action serves the form, the close button and the text label, so a click anywhere on
    // the window closes it.
    const auto hide = [form] { form->Hide(); };
    f->onClick = hide;
    f->Imgclose.onClick = hide;
    f->LblInfo.onClick = hide;
    // The close button lights on a move over itself and goes back to normal on a move over the
    // form.
    f->Imgclose.onMouseMove = [&p, form](int, int, double, double) { Imgclose_MouseMove(p, *form); };
    f->onMouseMove = [&p, form](int, int, double, double) { FrmRule_MouseMove(p, *form); };
    return f;
}

} // namespace

SettingsWindows::SettingsWindows(Client& c)
    : VosSet([&c] { return makeSoundSettings(c); }),
      FrmRule([&c] { return makeRules(c.platform); })
{
}

} // namespace torvelle::settings

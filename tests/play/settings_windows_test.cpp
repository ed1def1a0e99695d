// The sound settings window and the rules window: their layout, the
// switches with their pictures and effects, 确定 and 取消, the rules text and
// the close button, and the bar buttons that open them.
#include "play/SoundPlayer.h"
#include "settings/RuleWindow.h"
#include "settings/SoundSettings.h"

#include "dispatch/dispatch_fixture.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using settings::RuleForm;
using settings::SoundSettingsForm;
using Call = fake::FakeSound::Call;

// Bundles an image's position, size and picture number so that one EXPECT_EQ checks a control's
// whole layout; the defaulted == compares all five fields memberwise.
struct Box {
    double left, top, width, height;
    int picture;
    friend bool operator==(const Box&, const Box&) = default;
};

// Fixture for the sound settings window, reached through c.settings.VosSet; the tests call the
// click handlers directly with the button index, Command1 0 as OK and 1 as cancel, Command2 0 to 3
// as the switch rows.
class SoundSettingsTest : public DispatchTest {
protected:
    SoundSettingsTest()
    {
        // Every seat starts with language "27", so the switch to "00" and the cancel back to "27"
        // can be told apart in codes().
        for (auto& u : c.dispatch.Users)
            u.VoiceLang = "27";
        // SoundFile slot 1 names the background tune; the music tests expect playWave calls with
        // exactly this name.
        c.play.SoundFile[1] = "tune.wav";
    }
    // Tests call form() before clicking so that the window is loaded by then; in
    // SwitchPicturesAtLoadFollowTheSettings the pictures read on first access already follow
    // FuncSoundOn set just before.
    SoundSettingsForm& form() { return *c.settings.VosSet; }
    Box box(const ui::Image& im) { return {im.Left, im.Top, im.Width, im.Height, pictureOf(im)}; }
    // Picture numbers of the four switch rows, 0 to 3; in these tests 134 is on and 135 off, and
    // row 3 shows 136 for "27" and 137 for "00".
    std::vector<int> switches()
    {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(pictureOf(form().Command2(i)));
        return out;
    }
    QString app() { return w.process().appPath(); }
    // Own man, left woman, right man.
    void seatVoices()
    {
        auto& u = c.dispatch.Users;
        // SavedVoice holds the same codes as VoiceCode, and LanguageSwitchAndItsCancel expects
        // exactly 20, 30 and 10 back after cancel.
        u[0].SexByte = 1; u[0].VoiceCode = "20"; c.dispatch.SavedVoice[0] = "20";
        u[1].SexByte = 0; u[1].VoiceCode = "30"; c.dispatch.SavedVoice[1] = "30";
        u[2].SexByte = 1; u[2].VoiceCode = "10"; c.dispatch.SavedVoice[2] = "10";
    }
    // Each seat as "lang/code", e.g. "27/20" for the own seat after seatVoices(), so one
    // comparison covers all three seats.
    QStringList codes()
    {
        QStringList out;
        for (const auto& u : c.dispatch.Users)
            out << u.VoiceLang + "/" + u.VoiceCode;
        return out;
    }
};

TEST_F(SoundSettingsTest, LoadsItsLayoutInPixelsAtEveryScale)
{
    // Full scale and 0.78125 must give the same Box values, so VosSet_Load places its controls in
    // unscaled pixels while the form stays 221 by 331 times 15.
    for (double scale : {1.0, 0.78125}) {
        c.view.XScale = c.view.YScale = scale;
        // A fresh form per scale so that onLoad runs again under the new scale.
        SoundSettingsForm f;
        f.onLoad = [&] { settings::VosSet_Load(c, f); };
        f.load();
        EXPECT_EQ(QString(f.Caption), "音效设置");
        EXPECT_EQ(f.Width, 221 * 15);
        EXPECT_EQ(f.Height, 331 * 15);
        EXPECT_EQ(box(f.Command1(0)), (Box{28, 264, 65, 30, 130})) << scale;
        EXPECT_EQ(box(f.Command1(1)), (Box{119, 264, 65, 30, 132})) << scale;
        for (int i = 0; i < 4; ++i) {
            // The rows are 56 apart from top 43, e.g. row 2 at 43 + 112 = 155; row 3 holds the
            // language picture 136, the others 134.
            EXPECT_EQ(box(f.Command2(i)), (Box{127, 43 + 56.0 * i, 65, 30, i == 3 ? 136 : 134})) << i;
            EXPECT_TRUE(f.Command2(i).Visible) << i;
        }
    }
}

TEST_F(SoundSettingsTest, SwitchPicturesAtLoadFollowTheSettings)
{
    c.play.FuncSoundOn = False;
    EXPECT_EQ(switches(), (std::vector<int>{134, 134, 135, 136}));
}

TEST_F(SoundSettingsTest, MandarinShowsAtLoad)
{
    c.dispatch.Users[0].VoiceLang = "00";
    EXPECT_EQ(pictureOf(form().Command2(3)), 137);
}

TEST_F(SoundSettingsTest, MusicOffThenCancelPlaysTheTuneAgain)
{
    form();
    play::PlayWave(c, "tune.wav", true);
    // Clears the recorded calls so that only the switch's own sound calls are compared.
    w.sound().clear();
    settings::Command2_Click(c, 0);
    EXPECT_EQ(c.play.BgMusicOn, False);
    EXPECT_EQ(pictureOf(form().Command2(0)), 135);
    EXPECT_EQ(w.sound().calls(), (QList<Call>{{"stopWave", {}, 0}}));

    form().Visible = true;
    w.sound().clear();
    // Cancel hides the form and takes the music change back: the tune is played again with flag 1
    // and volume 3000, row 0 returns to 134 and every RowChanged flag is cleared.
    settings::Command1_Click(c, 1);
    EXPECT_FALSE(form().Visible);
    EXPECT_EQ(w.sound().calls(),
              (QList<Call>{{"stopWave", {}, 0}, {"playWave", "tune.wav", 1}, {"setWaveVolume", {}, 3000}}));
    EXPECT_EQ(pictureOf(form().Command2(0)), 134);
    EXPECT_EQ(form().RowChanged, (std::array<int16_t, 4>{}));
}

TEST_F(SoundSettingsTest, MusicOnStartsTheTuneEvenWithEffectsOff)
{
    // With music and effects both off, turning music on still plays the tune, so it does not wait
    // on FuncSoundOn.
    c.play.BgMusicOn = False;
    c.play.FuncSoundOn = False;
    form();
    w.sound().clear();
    settings::Command2_Click(c, 0);
    EXPECT_EQ(w.sound().played(), QStringList{"tune.wav"});
}

TEST_F(SoundSettingsTest, LanguageSwitchAndItsCancel)
{
    seatVoices();
    form();
    // The switch sets every seat's VoiceLang to "00" and points VoicePath at the mj folder; cancel
    // restores "27", the saved codes and the plvtn folder.
    settings::Command2_Click(c, 3);
    EXPECT_EQ(codes(), (QStringList{"00/30", "00/30", "00/10"}));
    EXPECT_EQ(pictureOf(form().Command2(3)), 137);
    EXPECT_EQ(c.play.VoicePath, app() + "\\..\\common\\mj\\");

    settings::Command1_Click(c, 1);
    EXPECT_EQ(codes(), (QStringList{"27/20", "27/30", "27/10"}));
    EXPECT_EQ(pictureOf(form().Command2(3)), 136);
    EXPECT_EQ(c.play.VoicePath, app() + "\\..\\common\\plvtn\\");
}

TEST_F(SoundSettingsTest, TwoSwitchesThenCancelChangeNothingAndOkKeeps)
{
    seatVoices();
    form();
    // Two switches land on the starting language; cancel then restores the codes and leaves
    // VoicePath as the second switch set it.
    settings::Command2_Click(c, 3);
    settings::Command2_Click(c, 3);
    const QString path = c.play.VoicePath;
    settings::Command1_Click(c, 1);
    EXPECT_EQ(codes(), (QStringList{"27/20", "27/30", "27/10"}));
    EXPECT_EQ(c.play.VoicePath, path);

    settings::Command2_Click(c, 1);
    // OK keeps the change and leaves cancel nothing to undo, so the later cancel keeps SysSoundOn
    // false.
    settings::Command1_Click(c, 0);
    EXPECT_EQ(c.play.SysSoundOn, False);
    settings::Command1_Click(c, 1);   // nothing left to take back
    EXPECT_EQ(c.play.SysSoundOn, False);
}

TEST_F(SoundSettingsTest, EffectsSwitchTellsTheRunningPlugIn)
{
    // The running fake plug-in hears each effects change, the one cancel takes back included, as a
    // rec_state call carrying the new value.
    fake::FakePropPlugin& prop = runProp();
    form();
    settings::Command2_Click(c, 2);
    EXPECT_EQ(c.play.FuncSoundOn, False);
    settings::Command1_Click(c, 1);
    EXPECT_EQ(c.play.FuncSoundOn, True);
    EXPECT_EQ(prop.calls, (QStringList{"rec_state 1 False -1", "rec_state 1 True -1"}));

    // With PropState 0 a switch makes no rec_state call.
    c.rewards.PropState = 0;
    prop.calls.clear();
    settings::Command2_Click(c, 2);
    EXPECT_TRUE(prop.calls.isEmpty());
}

TEST_F(SoundSettingsTest, HiddenElsewhereKeepsWhatCancelTakesBack)
{
    form().Visible = true;
    settings::Command2_Click(c, 1);
    // Hiding the form by other means keeps RowChanged, so a later cancel still restores SysSoundOn
    // and the row 1 picture.
    form().Hide();
    EXPECT_EQ(form().RowChanged[1], True);
    settings::Command1_Click(c, 1);
    EXPECT_EQ(c.play.SysSoundOn, True);
    EXPECT_EQ(pictureOf(form().Command2(1)), 134);
}

TEST_F(SoundSettingsTest, BarButtonPlacesAndToggles)
{
    auto& mf = c.view.MainForm;
    // With the main form and picture box at the origin, the form is expected at the box's bottom
    // right minus 1.1 of its width and 1.35 of its height, e.g. 15360 - 1.1 * 3315.
    mf.Move(0, 0);
    mf.Pic1.Move(0, 0, 15360, 11520);
    settings::ShowSoundSettings(c);
    EXPECT_TRUE(form().Visible);
    EXPECT_DOUBLE_EQ(form().Left, 15360 - 1.1 * 221 * 15);
    EXPECT_DOUBLE_EQ(form().Top, 11520 - 1.35 * 331 * 15);
    settings::ShowSoundSettings(c);
    EXPECT_FALSE(form().Visible);
}

class RuleWindowTest : public DispatchTest {
protected:
    // The first access loads the rule window, which is when rule.ini is read;
    // NoFileLeavesThePanelEmpty relies on it.
    RuleForm& form() { return *c.settings.FrmRule; }
};

TEST(RuleText, DecodesGbkWhole)
{
    // Each byte string with the text DecodeRuleText must return: a trailing lone lead byte is
    // dropped, a pair that is no character becomes one '?', and empty input gives an empty string.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray::fromHex("B9E6D4F20D0A"), "规则\r\n"},
        {"AB.", "AB."},
        {QByteArray::fromHex("41C4"), "A"},
        {QByteArray::fromHex("41FF41"), "A?"},
        {{}, {}},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(settings::DecodeRuleText(bytes), text) << bytes.toHex().toStdString();
}

TEST_F(RuleWindowTest, LoadsLayoutAndTheWholeFile)
{
    QByteArray text;
    // 10000 units of one double-byte character and two ASCII letters make 40000 bytes, and the
    // caption must hold all 30000 characters, so no part of the file is cut off.
    for (int i = 0; i < 10000; ++i)
        text += "\xB9\xE6" "ab";
    w.process().writeFile("rule.ini", text);
    RuleForm& f = form();
    EXPECT_EQ(f.Width, 5175);
    EXPECT_EQ(f.Height, 8055);
    EXPECT_EQ(QRectF(f.LblInfo.Left, f.LblInfo.Top, f.LblInfo.Width, f.LblInfo.Height), QRectF(16, 64, 313, 457));
    EXPECT_FALSE(f.LblInfo.autoSize());
    EXPECT_EQ(QRectF(f.Imgclose.Left, f.Imgclose.Top, f.Imgclose.Width, f.Imgclose.Height), QRectF(315, 10, 21, 21));
    EXPECT_EQ(pictureOf(f.Imgclose), 550);
    // Tag "0" marks the close button unlit; a move over it sets "1".
    EXPECT_EQ(f.Imgclose.Tag, "0");
    EXPECT_EQ(f.LblInfo.caption().size(), 30000);
    EXPECT_TRUE(f.LblInfo.caption().endsWith("规ab"));
}

TEST_F(RuleWindowTest, NoFileLeavesThePanelEmpty)
{
    EXPECT_TRUE(form().LblInfo.caption().isEmpty());
}

TEST_F(RuleWindowTest, CloseButtonLightsUnderThePointer)
{
    RuleForm& f = form();
    // Calls a mouse-move handler with fixed arguments; the tests only check which handler runs.
    auto move = [&](auto& handler) { handler(1, 0, 0.0, 0.0); };
    move(f.Imgclose.onMouseMove);
    EXPECT_EQ(pictureOf(f.Imgclose), 551);
    EXPECT_EQ(f.Imgclose.Tag, "1");
    f.Imgclose.setPicture({});              // a second move loads nothing
    move(f.Imgclose.onMouseMove);
    EXPECT_EQ(pictureOf(f.Imgclose), 0);
    EXPECT_FALSE(f.LblInfo.onMouseMove);   // onto the label: it stays lit
    // A move over the form itself unlights the button: picture 550 and Tag "0" again.
    move(f.onMouseMove);
    EXPECT_EQ(pictureOf(f.Imgclose), 550);
    EXPECT_EQ(f.Imgclose.Tag, "0");
}

TEST_F(RuleWindowTest, ClicksHideAndTheTextIsNotReadAgain)
{
    w.process().writeFile("rule.ini", "first");
    // Each of the three click targets, the form, the close image and the label, hides the window,
    // and the window stays loaded.
    const std::function<void()> clicks[] = {form().onClick, form().Imgclose.onClick, form().LblInfo.onClick};
    for (const auto& click : clicks) {
        settings::ToggleRuleWindow(c);
        EXPECT_TRUE(form().Visible);
        click();
        EXPECT_FALSE(form().Visible);
        EXPECT_TRUE(c.settings.FrmRule.isLoaded());
    }
    // The file changes before the window is shown again, yet the caption keeps "first": the text
    // is read only at load, and the window is owned by the main form.
    w.process().writeFile("rule.ini", "second");
    settings::ToggleRuleWindow(c);
    EXPECT_EQ(form().LblInfo.caption(), "first");
    EXPECT_EQ(form().owner(), &c.view.MainForm);
    settings::ToggleRuleWindow(c);
    EXPECT_FALSE(form().Visible);
}

} // namespace
} // namespace torvelle::testing

/*
 * Loads and runs the rules window: its background and close button pictures, the rules text from
 * rule.ini beside the program, and the close button's hover swap, which is tracked in its Tag.
 */
#include "settings/RuleWindow.h"

#include "client/Client.h"
#include "platform/Process.h"
#include "settings/SettingsForms.h"
#include "view/ControlPictures.h"
#include "wire/Gbk.h"

#include <QFile>
#include <QImage>

namespace torvelle::settings {

namespace {

constexpr int CloseFace = 550;
constexpr int CloseFaceLit = 551;

void showClose(Platform& p, RuleForm& f, int id)
{
    view::LoadResPic(p.pictures, id, view::kPictureType, f.Imgclose);
    // Tag "0" means the normal face is shown and "1" the lit one. The mouse handlers compare it,
    // so each move reloads a picture at most once per change.
    f.Imgclose.Tag = id == CloseFace ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace

ui::Picture WindowBackground(Platform& p, const QString& name)
{
    return view::DesignPicture(p.pictures, name);
}

QString DecodeRuleText(const QByteArray& bytes)
{
    QString text = gbk::decode(bytes);
    text.replace(QChar(QChar::ReplacementCharacter), QLatin1Char('?'));
    return text;
}

void FrmRule_Load(Platform& p, RuleForm& f)
{
    f.LblInfo.setAutoSize(false);
    f.Width = 5175;
    f.Height = 8055;
    f.LblInfo.setCaption(QString());
    f.Picture = WindowBackground(p, QStringLiteral("rule"));
    f.Imgclose.Move(315, 10);
    showClose(p, f, CloseFace);
    // A missing or unreadable file leaves the caption empty, as set above.
    QFile file(appFile(p.process, QStringLiteral("rule.ini")));
    if (file.open(QIODevice::ReadOnly))
        f.LblInfo.setCaption(DecodeRuleText(file.readAll()));
}

void Imgclose_MouseMove(Platform& p, RuleForm& f)
{
    if (f.Imgclose.Tag == QStringLiteral("0"))
        showClose(p, f, CloseFaceLit);
}

void FrmRule_MouseMove(Platform& p, RuleForm& f)
{
    if (f.Imgclose.Tag == QStringLiteral("1"))
        showClose(p, f, CloseFace);
}

void ToggleRuleWindow(Client& c)
{
    // The first dereference of FrmRule creates and wires the form.
    RuleForm& f = *c.settings.FrmRule;
    if (f.Visible) {
        f.Hide();
        return;
    }
    f.Show(0, &c.view.MainForm);
    f.Visible = true;
}

} // namespace torvelle::settings

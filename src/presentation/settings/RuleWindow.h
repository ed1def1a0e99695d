#pragma once
// The rules window: rule.ini beside the program shown as plain text on the
// window's panel, read once when the window loads; a click anywhere hides
// it, the close button lights up under the pointer.
#include <QByteArray>
#include <QString>

#include "ui/Picture.h"

namespace torvelle {
struct Client;
struct Platform;
namespace settings {

class RuleForm;

// The rules text: GBK with one- and two-byte characters, decoded whole; a
// byte pair that is no GBK character shows as one "?", a lone lead byte at
// the end is dropped.
QString DecodeRuleText(const QByteArray& bytes);

// A background picture drawn for a window, from the pictures folder beside
// the program ("vosset", "rule"); empty when it is missing.
ui::Picture WindowBackground(Platform& p, const QString& name);

void FrmRule_Load(Platform& p, RuleForm& f);
void Imgclose_MouseMove(Platform& p, RuleForm& f);
void FrmRule_MouseMove(Platform& p, RuleForm& f);

// The bar's rules button: hides a visible window, else shows it.
void ToggleRuleWindow(Client& c);

} // namespace settings
} // namespace torvelle

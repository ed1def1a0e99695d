/*
 * Shows a message box and logs it: show writes the flattened line to stderr first, then either
 * answers at once without a usable display or hands off to ask, which builds a modal QMessageBox.
 */
#include "qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdio>

namespace torvelle {

namespace {
const QString ProgramTitle = QStringLiteral("torvelle");
}

QString QtMessageBoxes::logLine(const QString& text, const QString& title)
{
    QString flat = text;
    // Every line break form becomes one space: text "a\r\nb" with no title logs "torvelle:
    // torvelle: a b".
    flat.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral(" "));
    return ProgramTitle + ": " + (title.isEmpty() ? ProgramTitle : title) + ": " + flat;
}

bool QtMessageBoxes::headless()
{
    // A console-only application (no QApplication) cannot show widgets, so it counts as headless
    // too.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

int QtMessageBoxes::show(const QString& text, int buttonsAndIcon, const QString& title)
{
    QByteArray line = logLine(text, title).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    // The low four bits pick the buttons and the next four the icon; without a display OkCancel
    // also returns Ok.
    int buttons = buttonsAndIcon & 0x0F;
    if (headless())
        return buttons == YesNo ? Yes : Ok;
    return ask(text, buttonsAndIcon, title.isEmpty() ? ProgramTitle : title);
}

int QtMessageBoxes::ask(const QString& text, int buttonsAndIcon, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    switch (buttonsAndIcon & 0xF0) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (buttonsAndIcon & 0x0F) {
    case YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any result but Yes maps to No, and below any but Ok to Cancel.
        return box.exec() == QMessageBox::Yes ? Yes : No;
    case OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? Ok : Cancel;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Ok;
    }
}

} // namespace torvelle

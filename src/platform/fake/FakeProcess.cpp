/*
 * Gives tests a program folder in a fresh temporary folder, which QTemporaryDir removes by default
 * when the FakeProcess is destroyed, and an end() that counts and throws.
 */
#include "fake/FakeProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace torvelle::fake {

FakeProcess::FakeProcess() : dir_(QDir::tempPath() + "/torvelle-app-XXXXXX") {}

void FakeProcess::end()
{
    // Counted before the throw, so ended() is true once the throw has unwound.
    ++ends_;
    throw ProgramEnded{};
}

QString FakeProcess::writeFile(const QString& relativePath, const QByteArray& bytes)
{
    QString path = QDir::cleanPath(dir_.path() + '/' + nativePath(relativePath));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // If the file cannot be opened nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace torvelle::fake

#include "qt/QtProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace torvelle {

QtProcess::QtProcess(QString lockName) : lockName_(std::move(lockName)) {}

QtProcess::~QtProcess() = default;

QString QtProcess::commandLine() const
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args.join(' ').trimmed();
}

bool QtProcess::previousInstance()
{
    if (!previous_) {
        lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(lockName_ + ".lock"));
        lock_->setStaleLockTime(0);  // only a lock of a living process counts
        previous_ = !lock_->tryLock(0);
    }
    return *previous_;
}

QString QtProcess::appPath() const
{
    QString home = qEnvironmentVariable("TORVELLE_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
}

void QtProcess::end()
{
    if (lock_ && !*previous_)
        lock_->unlock();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

} // namespace torvelle

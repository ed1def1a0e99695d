#include "qt/QtProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define TORVELLE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define TORVELLE_LEAK_CHECK 1
#endif
#endif
#ifdef TORVELLE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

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
#ifdef TORVELLE_LEAK_CHECK
    // _Exit skips the leak check that a sanitizer build runs at exit: run it
    // here, so that the program's own runs are checked as well.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

} // namespace torvelle

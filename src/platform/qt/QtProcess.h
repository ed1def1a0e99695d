#pragma once
// The running program. The single-instance check holds a lock file in the
// temporary folder for as long as the program runs.
#include "platform/Process.h"

#include <QLockFile>
#include <memory>
#include <optional>

namespace torvelle {

class QtProcess : public Process {
public:
    // lockName: the name of the lock file; tests give their own.
    explicit QtProcess(QString lockName = QStringLiteral("torvelle-client"));
    ~QtProcess() override;

    QString commandLine() const override;
    bool previousInstance() override;
    QString appPath() const override;
    [[noreturn]] void end() override;

private:
    QString lockName_;
    std::unique_ptr<QLockFile> lock_;
    std::optional<bool> previous_;
};

} // namespace torvelle

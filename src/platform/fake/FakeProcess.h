#pragma once
// The running program as a test sees it: a settable command line, a program
// folder of its own (a fresh temporary folder), and an end() that throws.
#include "platform/Process.h"

#include <QTemporaryDir>

#include <exception>
#include <type_traits>

namespace torvelle::fake {

// Thrown by FakeProcess::end(). Not derived from std::exception, so product
// code that catches std::exception does not stop the program from ending.
struct ProgramEnded {};
static_assert(!std::is_base_of_v<std::exception, ProgramEnded>, "the end of the program is never a contained fault");

class FakeProcess : public Process {
public:
    FakeProcess();

    QString commandLine() const override { return commandLine_; }
    bool previousInstance() override { return previousInstance_; }
    QString appPath() const override { return dir_.path(); }
    [[noreturn]] void end() override;

    void setCommandLine(const QString& line) { commandLine_ = line; }
    void setPreviousInstance(bool running) { previousInstance_ = running; }
    bool ended() const { return ends_ > 0; }
    int ends() const { return ends_; }
    // A file in the program folder, by a path relative to it; the folders on
    // the way are created. Returns the full path.
    QString writeFile(const QString& relativePath, const QByteArray& bytes);

private:
    QTemporaryDir dir_;
    QString commandLine_;
    bool previousInstance_ = false;
    int ends_ = 0;
};

} // namespace torvelle::fake

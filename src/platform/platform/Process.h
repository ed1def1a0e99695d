#pragma once
// The running program: its command line and folder, the single-instance
// check, and ending at once.
#include <QString>

namespace torvelle {

class Process {
public:
    virtual ~Process() = default;
    // The process arguments joined by single spaces and trimmed.
    virtual QString commandLine() const = 0;
    // True when another instance of the client is already running.
    virtual bool previousInstance() = 0;
    // The program folder (TORVELLE_HOME when set, else the executable's).
    virtual QString appPath() const = 0;
    // Ends the program at once; never returns.
    [[noreturn]] virtual void end() = 0;
};

// Maps a path written the Windows way relative to the program folder, such as
// "\info.qx" or "\..\common\music\", onto the file system.
QString appFile(const Process& process, const QString& backslashPath);
// Turns backslashes into slashes.
QString nativePath(const QString& backslashPath);

} // namespace torvelle

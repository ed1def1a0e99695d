#pragma once
// Looks for the prop plug-in library in <program folder>/plugin/tools.
#include "platform/PropPluginHost.h"

#include <QString>

namespace torvelle {

class Process;

class QtPropPluginHost : public PropPluginHost {
public:
    explicit QtPropPluginHost(const Process& process) : process_(process) {}
    std::unique_ptr<PropPlugin> create() override;

    // The plug-in library's path when one is installed; empty otherwise.
    QString findLibrary() const;

private:
    const Process& process_;
};

} // namespace torvelle

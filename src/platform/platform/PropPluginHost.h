#pragma once
// Loads the prop plug-in (a library in plugin/tools beside the program).
// No plug-in installed means the plug-in is "not started".
#include "platform/PropPlugin.h"

#include <memory>

namespace torvelle {

class PropPluginHost {
public:
    virtual ~PropPluginHost() = default;
    // Null when no plug-in can be loaded.
    virtual std::unique_ptr<PropPlugin> create() = 0;
};

} // namespace torvelle

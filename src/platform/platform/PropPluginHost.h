#pragma once
// Loads the prop plug-in (a library in plugin/tools beside the program).
// No plug-in installed means the plug-in is "not started".
#include "platform/PropPlugin.h"

#include <memory>

namespace torvelle {

class PropPluginHost {
public:
    virtual ~PropPluginHost() = default;
    // The plug-in library is installed.
    virtual bool installed() const = 0;
    // A new instance; null when the library cannot be loaded or refuses
    // (the next start tries again).
    virtual std::unique_ptr<PropPlugin> create() = 0;
};

} // namespace torvelle

#pragma once
// The prop plug-in as the program holds it. The bridge to the plug-in adds
// its methods here; until then an instance can only be held and destroyed.
namespace torvelle {

class PropPlugin {
public:
    virtual ~PropPlugin() = default;
};

} // namespace torvelle

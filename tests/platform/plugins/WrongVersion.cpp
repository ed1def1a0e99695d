// A plug-in library of another interface version: it creates nothing for
// this one.
#include "platform/PropPlugin.h"

extern "C" __attribute__((visibility("default"))) torvelle::PropPlugin* torvelle_prop_plugin_create(int)
{
    return nullptr;
}

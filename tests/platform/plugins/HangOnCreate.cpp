// A plug-in library whose creation never returns.
#include "platform/PropPlugin.h"

#include <thread>

extern "C" __attribute__((visibility("default"))) torvelle::PropPlugin* torvelle_prop_plugin_create(int)
{
    for (;;)
        std::this_thread::yield();
}

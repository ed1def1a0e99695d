// The prop plug-in's probe: loads the library named on the command line and
// creates and destroys one instance. The client loads a plug-in only after
// this program ended cleanly (exit code 0) on it.
#include "platform/PropPlugin.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvelle-prop-probe LIBRARY\n");
        return 64;
    }
    QLibrary library(QString::fromLocal8Bit(argv[1]));
    if (!library.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 2;
    }
    auto entry = reinterpret_cast<torvelle::PropPluginEntry>(library.resolve(torvelle::PropPluginEntryName));
    if (!entry)
        return 3;
    torvelle::PropPlugin* plugin = entry(torvelle::PropPluginVersion);
    if (!plugin)
        return 4;
    delete plugin;
    return 0;
}

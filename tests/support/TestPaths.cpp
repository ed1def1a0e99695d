/*
 * Each function returns one path the build defines as a macro for this file alone: pictures,
 * sounds, the source root, the programs and the plug-ins.
 */
#include "TestPaths.h"

// The build defines each path for this file alone (tests/CMakeLists.txt).
namespace torvelle::test {

// QStringLiteral needs each macro to expand to a string literal; without the definition this file
// does not compile.
QString picturesDir() { return QStringLiteral(TORVELLE_PICTURES_DIR); }
QString soundsDir() { return QStringLiteral(TORVELLE_SOUNDS_DIR); }
QString sourceDir() { return QStringLiteral(TORVELLE_SOURCE_DIR); }
QString clientExe() { return QStringLiteral(TORVELLE_CLIENT_EXE); }
QString serverExe() { return QStringLiteral(TORVELLE_SERVER_EXE); }
QString hallExe() { return QStringLiteral(TORVELLE_HALL_EXE); }
QString propDll() { return QStringLiteral(TORVELLE_PROP_DLL); }
QString propProbe() { return QStringLiteral(TORVELLE_PROP_PROBE); }
QString badPluginsDir() { return QStringLiteral(TORVELLE_BAD_PLUGINS); }

} // namespace torvelle::test

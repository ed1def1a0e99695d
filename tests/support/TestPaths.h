#pragma once
// Where the build put what the tests use: the generated pictures and
// sounds, the programs and plug-ins. The paths are compiled into one small
// file only (TestPaths.cpp), so that every other test file is the same in
// each checkout and the compiler cache serves it from another one.
#include <QString>

namespace torvelle::test {

QString picturesDir(); // the generated pictures
QString soundsDir();   // the generated clips and voices
QString sourceDir();   // the checkout's root
QString clientExe();
QString serverExe();   // the stand-in game server
QString hallExe();     // the stand-in hall
QString propDll();     // the shipped prop plug-in
QString propProbe();   // the plug-in host's probe program
QString badPluginsDir(); // the broken plug-in libraries

} // namespace torvelle::test

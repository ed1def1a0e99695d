#pragma once
// Where tests write what a person may want to look at (screenshots).
#include <QString>

namespace torvelle::test {

// The folder named by TORVELLE_TEST_OUT (set by CTest), else a temp folder.
// Created on first use.
QString outputDir();

} // namespace torvelle::test

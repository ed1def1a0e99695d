/*
 * Takes the folder from TORVELLE_TEST_OUT or else under the system temp folder. It creates the
 * folder on every call; mkpath also succeeds when the folder exists.
 */
#include "TestOutput.h"

#include <QDir>

namespace torvelle::test {

QString outputDir()
{
    QString dir = qEnvironmentVariable("TORVELLE_TEST_OUT");
    if (dir.isEmpty())
        dir = QDir::tempPath() + "/torvelle-test-output";
    QDir().mkpath(dir);
    return dir;
}

} // namespace torvelle::test

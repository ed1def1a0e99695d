// Shared test main: a QApplication on the offscreen platform (unless the
// environment chooses another), 96 dpi, a fixed style and font, so that
// pictures and text metrics are the same on every machine. A test in which
// the program contained a fault it did not expect fails (ExpectFaults.h).
#include "ExpectFaults.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new torvelle::test::FaultCheck);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication::setStyle("Fusion");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    return RUN_ALL_TESTS();
}

// Shared test main: a QApplication on the offscreen platform (unless the
// environment chooses another), 96 dpi, a fixed style and font, so that
// pictures and text metrics are the same on every machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication::setStyle("Fusion");
    QApplication app(argc, argv);
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    return RUN_ALL_TESTS();
}

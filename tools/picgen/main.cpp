// Writes every numbered picture of the client as <id>.png into a folder.
#include "PictureTable.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Qt uses the offscreen platform unless the caller already chose one, so the tool can paint
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvelle-picgen <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int written = picgen::writePictures(folder);
    // A negative count means some file could not be written; that gives exit status 1, while bad
    // usage gives 2.
    if (written < 0) {
        std::fprintf(stderr, "torvelle-picgen: cannot write into %s\n", argv[1]);
        return 1;
    }
    std::printf("torvelle-picgen: %d pictures in %s\n", written, argv[1]);
    return 0;
}

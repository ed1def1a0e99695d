#pragma once
// The design pictures of the table's small windows (the result window, the
// hero window, the chooser of the triplets kept face down, the player card,
// the quit confirmation and the table-ended notice)
// and of the framed window's caption-bar buttons: each window's own
// pictures, kept by name beside the numbered ones.
#include <QDir>
#include <QImage>
#include <QString>
#include <vector>

namespace picgen {

struct WindowPicture {
    QString name;   // file name without ".png"
    QImage image;
};

// Every window design picture.
std::vector<WindowPicture> windowPictures();

// Writes them into dir; the number written, or -1 when a file cannot be written.
int writeWindowPictures(const QDir& dir);

} // namespace picgen

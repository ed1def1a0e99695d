#pragma once
// A picture as the controls hold it: the decoded image and, when it came from
// the numbered pictures, its number. An empty Picture is "no picture".
#include <QImage>
#include <QString>

namespace torvelle::ui {

struct Picture {
    int resourceId = 0;   // 0 when not from the numbered pictures
    QString type;         // the resource type it was loaded as ("GIF")
    QImage image;

    bool isNull() const { return image.isNull(); }
    friend bool operator==(const Picture& a, const Picture& b)
    {
        return a.resourceId == b.resourceId && a.type == b.type && a.image == b.image;
    }
};

} // namespace torvelle::ui

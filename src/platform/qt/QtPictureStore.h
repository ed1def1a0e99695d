#pragma once
// The numbered pictures, read from the program's compiled-in resources:
// ":/pictures/<id>.gif" (or ".png" for the sprite sheets).
#include "platform/PictureStore.h"

namespace torvelle {

class QtPictureStore : public PictureStore {
public:
    explicit QtPictureStore(QString root = QStringLiteral(":/pictures")) : root_(std::move(root)) {}
    QByteArray resourceData(int id, const QString& type) const override;

private:
    QString root_;
};

} // namespace torvelle

#pragma once
// Numbered pictures read from a folder of <id>.png files.
#include "platform/PictureStore.h"

namespace torvelle {

class FilePictureStore : public PictureStore {
public:
    explicit FilePictureStore(QString folder);

    // The bytes of <folder>/<id>.gif, else <folder>/<id>.png, for the type
    // "GIF" (any case); empty when the type is another or no file of the
    // id can be read.
    QByteArray resourceData(int id, const QString& type) const override;
    // The bytes of <folder>/<name>.png.
    QByteArray designData(const QString& name) const override;

    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

} // namespace torvelle

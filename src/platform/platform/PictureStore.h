#pragma once
// The numbered pictures (ids 101-1899, type "GIF") the program loads by
// number: the encoded bytes of one picture, empty when it has none.
#include <QByteArray>
#include <QString>

namespace torvelle {

class PictureStore {
public:
    virtual ~PictureStore() = default;
    virtual QByteArray resourceData(int id, const QString& type) const = 0;
};

} // namespace torvelle

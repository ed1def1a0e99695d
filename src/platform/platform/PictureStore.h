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
    // A window's own design picture (its background, its buttons), by name;
    // empty when there is none.
    virtual QByteArray designData(const QString& name) const
    {
        Q_UNUSED(name);
        return {};
    }
};

} // namespace torvelle

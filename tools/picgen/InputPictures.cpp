// Pictures the table's hover reset loads by number: the quick-phrase
// window's two tab pictures.
#include "PictureTable.h"

namespace picgen {

void addInputPictures(std::vector<PictureSpec>& t)
{
    t.push_back({1876, QStringLiteral("1876"), Kind::Placeholder, {60, 20}, QStringLiteral("phrases")});
    t.push_back({1878, QStringLiteral("1878"), Kind::Placeholder, {60, 20}, QStringLiteral("phrases")});
}

} // namespace picgen

// Pictures the table's hover reset loads by number: the goods button's
// hover face (the phrase window's tabs are the chat's).
#include "PictureTable.h"

namespace picgen {

void addInputPictures(std::vector<PictureSpec>& t)
{
    t.push_back({451, QStringLiteral("451"), Kind::Placeholder, {60, 30}, QStringLiteral("goods")});
}

} // namespace picgen

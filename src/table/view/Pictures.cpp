/*
 * Builds the tables that map each picture role to a picture id held as decimal text, and decodes
 * numbered pictures from the store onto controls. InitResIds fills each table with a run of
 * consecutive ids. The button bar and the avatars have their own rules, and the tiles use a
 * computed index. GetResPic fetches and decodes the picture, and the LoadResPic functions assign
 * it only when decoding succeeds.
 */
#include "view/Pictures.h"

#include <QImage>

namespace torvelle::view {
namespace {

// Entry i gets firstId + i. For example, OperationResId from 141 holds "141" through "158".
template <std::size_t N>
void fillRun(std::array<QString, N>& table, int firstId)
{
    for (std::size_t i = 0; i < N; ++i)
        table[i] = QString::number(firstId + int(i));
}

// At scale exactly 1.0 the entries run 101 to 120. At any other scale, entries 0 and 1 keep 101
// and 102, and entries 2 to 19 become 381 to 398.
void fillButtonBar(std::array<QString, 20>& table, double xScale)
{
    fillRun(table, 101);
    if (xScale == 1.0)
        return;
    for (int i = 2; i < 20; ++i)
        table[i] = QString::number(379 + i);
}

void fillTiles(std::array<QString, 180>& table)
{
    for (int view = 0; view < 5; ++view)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 9; ++rank) {
                // This covers every entry from 0 to 179 exactly once, with ids 201 to 380. For
                // example, view 1, suit 2, rank 3 gives 36 + 18 + 2 = 56, which is id 257.
                const int entry = 36 * view + 9 * suit + rank - 1;
                table[entry] = QString::number(201 + entry);
            }
}

void fillAvatars(std::array<QString, 20>& table)
{
    // Entries 0 to 9 get 191 to 200, and entries 10 to 19 get 401 to 410.
    for (int i = 0; i < 20; ++i)
        table[i] = QString::number(i < 10 ? 191 + i : 391 + i);
}

} // namespace

void InitResIds(PictureIds& ids, double xScale)
{
    fillButtonBar(ids.AnNiuResId, xScale);
    fillTiles(ids.MJResId);
    fillRun(ids.OperationResId, 141);
    fillRun(ids.SZResId, 161);
    fillRun(ids.SpeakResId, 940);
    fillRun(ids.TsSpeakResId, 411);
    fillAvatars(ids.TouResId);
    fillRun(ids.VosSetResId, 130);
    fillRun(ids.SeziResId, 416);
}

ui::Picture GetResPic(const PictureStore& store, int id, const QString& resType)
{
    // Any type other than kPictureType gives an empty Picture. So do missing bytes and a failed
    // decode.
    if (resType.compare(kPictureType, Qt::CaseInsensitive) != 0)
        return {};
    const QByteArray bytes = store.resourceData(id, kPictureType);
    if (bytes.isEmpty())
        return {};
    QImage image;
    if (!image.loadFromData(bytes))
        return {};
    return ui::Picture{id, kPictureType, image};
}

// Target is overwritten only on success, so a failed load leaves whatever picture the control
// already had.
int LoadResPic(const PictureStore& store, int id, const QString& resType, ui::Picture& target)
{
    ui::Picture picture = GetResPic(store, id, resType);
    if (picture.isNull())
        return 0;
    target = std::move(picture);
    return 1;
}

int LoadResPic2(const PictureStore& store, int id, const QString& resType, ui::Picture& target)
{
    return LoadResPic(store, id, resType, target);
}

} // namespace torvelle::view

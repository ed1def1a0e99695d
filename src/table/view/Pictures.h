#pragma once
// The numbered pictures: the tables that turn a role into a picture id, and
// the loaders that decode a picture onto a control.
#include "platform/PictureStore.h"
#include "ui/Picture.h"

#include <QString>
#include <array>

namespace torvelle::view {

// Each entry is the decimal text of a picture id; callers turn it into a
// number before loading.
struct PictureIds {
    std::array<QString, 20> AnNiuResId;      // button bar, (normal, pointer over) pairs
    std::array<QString, 180> MJResId;        // tiles: 36 x view + 9 x suit + rank - 1
    std::array<QString, 18> OperationResId;  // claim buttons: disabled, normal, pointer over
    std::array<QString, 16> SZResId;         // dice faces 1..6, then ten tumbling frames
    std::array<QString, 10> SpeakResId;      // claim bubbles, tail on one side then the other
    std::array<QString, 5> TsSpeakResId;     // 亮倒 and 弃胡 bubbles
    std::array<QString, 20> TouResId;        // avatars by face number
    std::array<QString, 8> VosSetResId;      // sound-settings buttons
    std::array<QString, 6> SeziResId;        // small dice faces 1..6
};

// Fills every table for the given horizontal scale (the small button set is
// used at any scale other than exactly 1.0).
void InitResIds(PictureIds& ids, double xScale);

// The type every numbered picture is stored under.
inline const QString kPictureType = QStringLiteral("GIF");

// Decodes picture id of the type resType (compared without regard to case)
// and puts it on target. Returns 1 when set; 0 when the picture is missing
// or does not decode, and target keeps what it had.
int LoadResPic(const PictureStore& store, int id, const QString& resType, ui::Picture& target);
int LoadResPic2(const PictureStore& store, int id, const QString& resType, ui::Picture& target);

// The decoded picture, or an empty Picture when loading fails.
ui::Picture GetResPic(const PictureStore& store, int id, const QString& resType);

} // namespace torvelle::view

#pragma once
// The moving pictures: the seat emoticons 668..685 as animated GIF89a files
// (<id>.gif) and the sprite sheets 801..805 as PNGs with alpha.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace picgen {

inline constexpr int FirstEmoticon = 668, LastEmoticon = 685;
inline constexpr int FirstSheet = 801, LastSheet = 805;

// Emoticon id's GIF file: 85 x 85, looping for ever.
QByteArray emoticonGif(int id);
// Sheet id drawn whole.
QImage spriteSheet(int id);

// Writes both sets into folder; false when a file cannot be written.
bool writeAnimatedPictures(const QString& folder);

} // namespace picgen

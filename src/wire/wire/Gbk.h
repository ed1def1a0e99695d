#pragma once
// GBK text as it travels on the wire and lives in INI files.
//
// Three forms of received text are told apart:
// - single-byte (ANSI): one character per byte;
// - mixed: a byte below 0x80 is one character, a byte of 0x80 or more joins
//   the byte after it into one double-byte character;
// - pairs: always two bytes per character, whatever the first byte.
// A byte sequence that does not name a character becomes U+FFFD.
#include <QByteArray>
#include <QString>

namespace torvelle::gbk {

// One byte per single-byte character, two bytes (lead first) per
// double-byte character; a character GBK cannot hold becomes 0x3F '?'.
QByteArray encode(const QString& text);
// The same for the longest run of whole characters from the start that
// fits maxBytes.
QByteArray encodeUpTo(const QString& text, qsizetype maxBytes);

// Mixed form. A lead byte (0x80 or more) that is the last byte has no
// partner and is dropped.
QString decode(const QByteArray& bytes);

// Single-byte form: every byte is decoded on its own (a lone lead byte of a
// double-byte character gives U+FFFD; 0x80 is the euro sign of the code
// page).
QString decodeSingleByte(const QByteArray& bytes);

// Pair form: every two bytes are one character; decoding stops at a pair
// whose first byte is 0, and an odd last byte is dropped. A pair with a
// first byte below 0x80 and a zero second byte is that single-byte character.
QString decodePairs(const QByteArray& bytes);

// The bytes before the first zero byte (all of them when there is none).
QByteArray cutAtZero(const QByteArray& bytes);

} // namespace torvelle::gbk

/*
 * Converts between QString and GBK bytes with Qt's stateless GBK codec, plus lookup tables so the
 * codec is asked once per character or byte pair. Encoding passes ASCII straight through, sends
 * each surrogate pair to the codec every time, and caches every other basic-plane character.
 * Decoding reads received bytes in three ways: mixed, single-byte or pairs. A character the codec
 * cannot map becomes '?' when encoding and U+FFFD when decoding.
 */
#include "wire/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdint>

namespace torvelle::gbk {

namespace {

constexpr char16_t Replacement = 0xFFFD;

// Decodes bytes that should make exactly one character; U+FFFD otherwise.
QChar decodeOne(const char* bytes, qsizetype n)
{
    // Stateless, so no partial byte carries over between calls. An error, or any result other than
    // one character, gives U+FFFD.
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    QString s = decoder.decode(QByteArrayView(bytes, n));
    if (decoder.hasError() || s.size() != 1)
        return QChar(Replacement);
    return s.at(0);
}


// The bytes of one character (or surrogate pair); "?" when GBK has none.
QByteArray encodeOne(QStringView one)
{
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(one);
    // A result longer than two bytes also becomes '?', which keeps every character at one or two
    // bytes.
    if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2)
        bytes = QByteArray(1, '?');
    return bytes;
}

// Opening the codec costs far more than a character: each character of the
// basic plane is asked once and remembered (0: not asked yet; else bit 16
// set, the byte count in bit 17 (clear: one, set: two), the bytes below).
QByteArray encodeCached(char16_t ch)
{
    static std::array<uint32_t, 65536> known{};
    uint32_t& entry = known[ch];
    if (entry == 0) {
        const QChar c(ch);
        const QByteArray bytes = encodeOne(QStringView(&c, 1));
        // A character encoding to bytes 0xB0 0xA1 is stored as 0x10000 | 0x20000 | 0xB0A1 =
        // 0x3B0A1. Bit 16 keeps a filled entry nonzero.
        entry = 0x10000u | (bytes.size() == 2 ? 0x20000u : 0u)
              | (bytes.size() == 2 ? (uint32_t(uint8_t(bytes[0])) << 8 | uint8_t(bytes[1])) : uint8_t(bytes[0]));
    }
    const char bytes[2] = {char((entry >> 8) & 0xFF), char(entry & 0xFF)};
    // A one-byte entry holds its byte in the low eight bits, so the second array element is taken.
    return (entry & 0x20000u) ? QByteArray(bytes, 2) : QByteArray(bytes + 1, 1);
}

} // namespace

QByteArray encode(const QString& text)
{
    QByteArray out;
    // Two bytes per code unit is the most any unit can produce.
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch < 0x80) {
            out += char(ch);
        } else if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            out += encodeOne(QStringView(text.constData() + i, 2));
            ++i;
        } else {
            out += encodeCached(ch);
        }
    }
    return out;
}

namespace {

// A lead and trail byte, asked of the codec once and remembered.
QChar decodePair(uint8_t lead, uint8_t trail)
{
    static std::array<char16_t, 65536> known{};
    // The index is lead * 256 + trail; an entry of 0 means not yet asked.
    char16_t& entry = known[std::size_t(lead) << 8 | trail];
    if (entry == 0) {
        const char pair[2] = {char(lead), char(trail)};
        entry = decodeOne(pair, 2).unicode();
    }
    return QChar(entry);
}

} // namespace

QByteArray encodeUpTo(const QString& text, qsizetype maxBytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // Each character or pair is encoded on its own, and the loop stops at the first one that
        // would pass maxBytes, so nothing is split. With maxBytes 3, "a" followed by two
        // double-byte characters gives 1 + 2 = 3 bytes.
        const QByteArray one = encode(text.mid(i, n));
        if (out.size() + one.size() > maxBytes)
            break;
        out += one;
        i += n - 1;
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes.at(i));
        if (b < 0x80) {
            out += QChar(b);
        } else if (i + 1 < bytes.size()) {
            out += decodePair(uint8_t(b), uint8_t(bytes.at(i + 1)));
            ++i;
        }
    }
    return out;
}

QString decodeSingleByte(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes.at(i));
        // Each byte goes to the codec alone, so a lead byte gives U+FFFD.
        out += b < 0x80 ? QChar(b) : decodeOne(bytes.constData() + i, 1);
    }
    return out;
}

QString decodePairs(const QByteArray& bytes)
{
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        auto lead = static_cast<unsigned char>(bytes.at(i));
        auto trail = static_cast<unsigned char>(bytes.at(i + 1));
        if (lead == 0)
            break;
        // Bytes 41 00 give 'A', while 41 42 go to the codec as one pair.
        if (lead < 0x80 && trail == 0)
            out += QChar(lead);
        else
            out += decodeOne(bytes.constData() + i, 2);
    }
    return out;
}

QByteArray cutAtZero(const QByteArray& bytes)
{
    qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace torvelle::gbk

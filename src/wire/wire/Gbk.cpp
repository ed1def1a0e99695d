#include "wire/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace torvelle::gbk {

namespace {

constexpr char16_t Replacement = 0xFFFD;

// Decodes bytes that should make exactly one character; U+FFFD otherwise.
QChar decodeOne(const char* bytes, qsizetype n)
{
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    QString s = decoder.decode(QByteArrayView(bytes, n));
    if (decoder.hasError() || s.size() != 1)
        return QChar(Replacement);
    return s.at(0);
}

} // namespace

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QStringView one(text.constData() + i, n);
        QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
        QByteArray bytes = encoder.encode(one);
        if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2)
            bytes = QByteArray(1, '?');
        out += bytes;
        i += n - 1;
    }
    return out;
}

QByteArray encodeUpTo(const QString& text, qsizetype maxBytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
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
            out += decodeOne(bytes.constData() + i, 2);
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

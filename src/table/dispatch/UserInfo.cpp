#include "dispatch/UserInfo.h"

#include "wire/Gbk.h"

namespace torvelle::dispatch {

namespace {

constexpr int NickAt = 16, NickLen = 32;
constexpr int FaceAt = 48, FaceLen = 16;
constexpr int SexAt = 64;
constexpr int PlaceAt = 72, PlaceLen = 8;
constexpr int TitleAt = 112, TitleLen = 16;
constexpr int CountersAt = 152;
constexpr int AccountAt = 168, AccountLen = 16;
constexpr int TagAt = 184, TagLen = 24;
constexpr int VipAt = 209;
constexpr int VoiceLangAt = 210, VoiceCodeAt = 218, VoiceLen = 8;
constexpr int UserIdAt = 226;

QString singleByte(const MsgFrame& f, int at, int n) { return FrameReader(f, at).singleByteText(n); }
QString pairs(const MsgFrame& f, int at, int n) { return FrameReader(f, at).gbkPairsText(n); }

// Mixed GBK inside the field only: a lead byte on the field's last byte
// stands alone as a character of its own.
QString nickName(const MsgFrame& f)
{
    QByteArray head;
    QString tail;
    for (int i = 0; i < NickLen;) {
        const uint8_t b = f[NickAt + i];
        if (b == 0)
            break;
        if (b >= 0x80 && i == NickLen - 1) {
            tail = gbk::decodeSingleByte(QByteArray(1, static_cast<char>(b)));
            break;
        }
        const int n = b < 0x80 ? 1 : 2;
        for (int k = 0; k < n; ++k)
            head.append(static_cast<char>(f[NickAt + i + k]));
        i += n;
    }
    return gbk::decode(head) + tail;
}

} // namespace

double LeDouble(const MsgFrame& f, int at)
{
    double v = 0;
    for (int i = 7; i >= 0; --i)
        v = v * 256 + f[static_cast<std::size_t>(at + i)];
    return v;
}

void ParseUserInfo(UserInfo& rec, const MsgFrame& f)
{
    rec.AccountName = singleByte(f, AccountAt, AccountLen);
    rec.NickName = nickName(f);
    rec.FaceCode = singleByte(f, FaceAt, FaceLen);
    if (rec.FaceCode.isEmpty())
        rec.FaceCode = QStringLiteral("m1");
    rec.SexByte = f[SexAt];
    rec.PlaceName = pairs(f, PlaceAt, PlaceLen);
    rec.Points = LeDouble(f, 80);
    rec.MemberLevel = LeDouble(f, 88);
    rec.Gold = LeDouble(f, 96);
    rec.Num40 = LeDouble(f, 104);
    rec.Num52 = LeDouble(f, 76);
    rec.Num60 = LeDouble(f, 136);
    rec.RoomWord = LeDouble(f, 144);
    rec.LevelTitle = pairs(f, TitleAt, TitleLen);
    FrameReader counters(f, CountersAt);
    rec.LoginCount = counters.le32();
    rec.DropCount = counters.le32();
    rec.WinCount = counters.le32();
    rec.LossCount = counters.le32();
    rec.TagText = pairs(f, TagAt, TagLen);
    rec.VoiceLang = singleByte(f, VoiceLangAt, VoiceLen);
    rec.VoiceCode = singleByte(f, VoiceCodeAt, VoiceLen);
    rec.UserId = LeDouble(f, UserIdAt);
    rec.VipGrade = f[VipAt];
}

int FaceNumber(const QString& code)
{
    const int len = static_cast<int>(code.size());
    if (len != 2 && len != 3)
        return 0;
    int number = 0;
    for (int i = 1; i < len; ++i) {
        const QChar c = code[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        number = number * 10 + (c.unicode() - '0');
    }
    int n = number - 1;
    if (n < 0)
        return 0;   // "m0", "w00": no face
    if (n >= 10)
        n = 0;
    if (code[0] == QLatin1Char('w'))
        n += 10;
    return n;
}

} // namespace torvelle::dispatch

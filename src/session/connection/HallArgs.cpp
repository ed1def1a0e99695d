#include "connection/HallArgs.h"

#include "wire/NumberText.h"
#include "wire/Gbk.h"

#include <QStringList>

namespace torvelle::connection {

namespace {

constexpr int TypeMismatch = 13;
constexpr int Overflow = 6;
constexpr int InvalidArgument = 5;

// Takes the text before the first "$" and leaves rest after it.
QString takeField(QString& rest)
{
    const qsizetype at = rest.indexOf('$');
    if (at < 0)
        throw StartupError{InvalidArgument};
    const QString field = rest.left(at);
    rest = rest.mid(at + 1);
    return field;
}

constexpr int NameMax = 16;         // login frame bytes 16..31
constexpr int CredentialMax = 228;  // login frame bytes 32..259

// The account name and the credential go into the login frame one byte per
// character; a longer one would run into the next field.
QString loginText(const QString& text, int most)
{
    const QByteArray bytes = gbk::encode(text);
    if (bytes.size() != text.size() || bytes.size() > most)
        throw StartupError{9};   // subscript out of range
    return text;
}

uint8_t lengthByte(const QString& s)
{
    if (s.size() > 255)
        throw StartupError{Overflow};
    return static_cast<uint8_t>(s.size());
}

} // namespace

int16_t IntegerField(const QString& field)
{
    const QString t = field.trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (t.isEmpty() || !ok)
        throw StartupError{TypeMismatch};
    const auto r = RoundToRange(v, -32768, 32767);
    if (!r)
        throw StartupError{Overflow};
    return static_cast<int16_t>(*r);
}

HallArgs ReadHallFields(const QString& line)
{
    HallArgs a;
    a.WatchMode = !line.endsWith('$');
    QString rest = line;
    a.UserName = loginText(takeField(rest), NameMax);
    a.UserPass = loginText(takeField(rest), CredentialMax);
    a.ServerHost = takeField(rest);
    a.ServerPort = IntegerField(takeField(rest));
    a.RoomName = takeField(rest);
    // A spectator's line carries the watched user's id after its last "$".
    if (a.WatchMode)
        a.WatchUserId = static_cast<int64_t>(LeadingNumber(line.mid(line.lastIndexOf('$') + 1)));
    a.ProxyType = IntegerField(takeField(rest));
    a.ProxyHost = takeField(rest);
    a.ProxyPort = IntegerField(takeField(rest));
    a.ProxyUser = takeField(rest);
    a.ProxyUserLen = lengthByte(a.ProxyUser);
    a.ProxyPass = takeField(rest);
    a.ProxyPassLen = lengthByte(a.ProxyPass);
    a.RobotFlag = LeadingNumber(takeField(rest)) == 1.0;
    a.HallTitle = takeField(rest);
    a.RobotCaption = takeField(rest);
    a.Prop_swicth = IntegerField(takeField(rest));
    a.PropArg = IntegerField(takeField(rest));
    return a;
}

void ReadSiteFields(const QString& line, HallArgs& args)
{
    const QStringList pieces = line.split('$');
    if (pieces.size() < 3)
        throw StartupError{InvalidArgument};
    args.HallDir = pieces.at(pieces.size() - 2);
    args.SiteNo = IntegerField(pieces.at(pieces.size() - 3));
}

} // namespace torvelle::connection

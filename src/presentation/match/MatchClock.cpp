#include "match/MatchClock.h"

#include "client/Client.h"

#include <QDateTime>
#include <QRegularExpression>

namespace torvelle::match {

namespace {

constexpr int32_t SecondsPerDay = 86400;

QDateTime epochPlus(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QString clockParts(int32_t s)
{
    QString out;
    if (s >= 3600) {
        out += QString::number(s / 3600) + QStringLiteral("小时");
        s %= 3600;
    }
    if (s >= 60)
        out += QString::number(s / 60) + QStringLiteral("分");
    if (s % 60 > 0)
        out += QString::number(s % 60) + QStringLiteral("秒");
    return out;
}

// A clock text as seconds: "hh:mm:ss" within one day, "MM-DD hh:mm:ss" from
// the start of the year. Nothing when the text is neither.
std::optional<int64_t> clockSeconds(const QString& text, int year)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:(\\d{2})-(\\d{2}) )?(\\d{2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
    if (!time.isValid())
        return std::nullopt;
    if (m.captured(1).isEmpty())
        return time.msecsSinceStartOfDay() / 1000;
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

} // namespace

QString TimeNumToStr(int matchType, int32_t timeNum, int flg)
{
    if (flg != 0)
        return epochPlus(timeNum).toString(matchType == 1 ? QStringLiteral("hh:mm:ss")
                                                          : QStringLiteral("MM-dd hh:mm:ss"));
    const int32_t s = timeNum % SecondsPerDay;
    const int32_t days = timeNum / SecondsPerDay;
    QString out = s <= 0 ? QStringLiteral("0秒") : clockParts(s);
    if (days > 0)
        out.prepend(QString::number(days) + QStringLiteral("天"));
    return out;
}

QString TimeNumToStr(const Client& c, int32_t timeNum, int flg)
{
    return TimeNumToStr(c.dispatch.G_MatchType, timeNum, flg);
}

QString FormatHms(int32_t seconds)
{
    if (seconds <= 0)
        return QStringLiteral("00:00:00");
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int32_t SecondsBetween(const Client& c, const QString& a, const QString& b)
{
    const int year = epochPlus(c.match.ServerTime).date().year();
    const int64_t from = clockSeconds(a, year).value_or(0);
    const int64_t to = clockSeconds(b, year).value_or(0);
    return static_cast<int32_t>(to - from);
}

// Not built yet: the clock stands still.
void MatchTimerTick(Client&) {}

} // namespace torvelle::match

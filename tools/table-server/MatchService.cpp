/*
 * Runs the table's single match: a fixed GBK match-information file that the page server serves,
 * the frames sent after each login, and the answers to the client's time and sign-up requests.
 * MatchCommandLine::prepare reads the clock and makes sure the page server listens. It then serves
 * the file and builds the service on a clock shared through MatchSetup. install hangs the
 * service's two hooks on the TableGame. afterLogin fixes the match start and clears the sign-ups,
 * and answer only reads the start and counts sign-ups, so each login's sign-ups start fresh.
 */
#include "MatchService.h"

#include "AdServer.h"
#include "TableClock.h"
#include "TableGame.h"
#include "wire/Gbk.h"

#include "wire/MatchMessages.h"
#include "wire/Md5.h"
#include "wire/MessageType.h"

namespace tableserver {

namespace wire = torvelle::wire;
using torvelle::MsgType;

namespace {

// Fixed values of the one schedule entry; the pool also goes into every sign-up reply.
constexpr int Duration = 1800, Pool = 2000;

} // namespace

MatchService::MatchService(MatchOptions options, QString fileUrl, std::function<std::int64_t()> now)
    : options_(options), fileUrl_(std::move(fileUrl)), now_(std::move(now))
{
}

// Built from the same text on each call, so the digest afterLogin computes covers the same bytes
// that prepare served.
QByteArray MatchService::File()
{
    return torvelle::gbk::encode(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"GBK\"?>\n"
        "<matchinfo_list>\n"
        "<room_chip n=\"1\"><roomchipnum1 id=\"other\" num=\"50\"/></room_chip>\n"
        "<matchinfo n=\"1\">\n"
        "<m1 id=\"1\" na=\"每日赛\" rm=\"\" mtype=\"1\" ex=\"g:1000\" ut=\"100\" utl=\"3\" des=\"每天一场的积分赛\" "
        "rl=\"积分高者胜\" pz=\"1;g:5000;1:0.5|2-3;g:2000|4-10;g:500\"/>\n"
        "</matchinfo>\n"
        "</matchinfo_list>\n"));
}

std::vector<Frame> MatchService::afterLogin()
{
    const QByteArray file = File();
    // The MD5 digest is taken over the exact encoded bytes served at fileUrl_.
    const QString digest = torvelle::md5::MD5Bytes(file.size(), file);
    // The start is fixed at login and kept until the next one. With the default 600 s and a clock
    // at 1,000,000, the match starts at 1,000,600.
    start_ = static_cast<std::int32_t>(now_() + options_.startSecs);
    // Each fresh login clears the count and the player's own sign-up.
    signUps_ = 0;
    signedUp_ = false;
    wire::MatchList list;
    list.count = 1;
    list.entries = {{MatchId, true, start_, Duration, Pool}};
    // Five frames, in this order: the file's digest and address, the sign-up window, the clock,
    // the schedule, and an empty list of the player's sign-ups.
    return {wire::EncodeMatchConfig({digest, fileUrl_, true, options_.roomBase}),
            wire::EncodeAutoSignTime({options_.autoSignSecs}),
            wire::EncodeServerClock({static_cast<std::int32_t>(now_())}), wire::EncodeMatchList(list),
            wire::EncodeMySignList({})};
}

// Frames that are neither a time request nor a sign-up give nullopt, so the table handles them
// itself. Each of the two handled types gets exactly one frame back.
std::optional<std::vector<Frame>> MatchService::answer(const Frame& f)
{
    if (isType(f, MsgType::ServerTime))
        return std::vector<Frame>{wire::EncodeServerClock({static_cast<std::int32_t>(now_())})};
    if (!isType(f, MsgType::MatchSign))
        return std::nullopt;
    const std::int32_t id = wire::DecodeRequestId(f);
    // The reply starts as the refusal for an unknown match id: flag 0 and the current count.
    wire::MatchSignReply reply{id, start_, 0, signUps_, Pool, QStringLiteral("没有这场比赛")};
    // The first sign-up sets flag 1 and raises the count, for example from 0 to 1. A repeat for
    // the same match keeps flag 0 and the count, and only the text changes.
    if (id == MatchId && !signedUp_) {
        signedUp_ = true;
        reply = {id, start_, 1, ++signUps_, Pool, QStringLiteral("报名成功")};
    } else if (id == MatchId) {
        reply.text = QStringLiteral("您已报名");
    }
    return std::vector<Frame>{wire::EncodeMatchSignReply(reply)};
}

void MatchCommandLine::addTo(QCommandLineParser& parser) const
{
    parser.addOptions({match, autoSign, start, ClockOption()});
}

// Fails before touching setup when --clock is malformed, or when the page server has no port and
// cannot listen on a free one (port 0).
bool MatchCommandLine::prepare(const QCommandLineParser& parser, AdServer& ads, MatchSetup& setup) const
{
    const std::optional<TableClock> clock = readClockOption(parser);
    if (!clock)
        return false;
    if (ads.port() == 0 && !ads.listen(0))
        return false;
    const QByteArray path = "/f/match.xml";
    // The file is served before the service is built, because the service needs the URL of the
    // served path.
    ads.serve(path, MatchService::File());
    MatchOptions options;
    options.autoSignSecs = parser.value(autoSign).toInt();
    options.startSecs = parser.value(start).toInt();
    // The clock lives in a shared_ptr that the lambda captures. The service's now and the caller
    // of MatchSetup read one clock, and it stays alive as long as the service does.
    setup.clock = std::make_shared<TableClock>(*clock);
    setup.service = std::make_shared<MatchService>(options, ads.urlOf(path),
                                                   [clock = setup.clock] { return clock->now(); });
    return true;
}

bool MatchCommandLine::install(const QCommandLineParser& parser, AdServer& ads, TableGame& game) const
{
    // Without --match nothing is installed and the call still succeeds.
    if (!parser.isSet(match))
        return true;
    MatchSetup setup;
    if (!prepare(parser, ads, setup))
        return false;
    // Each hook holds its own copy of the shared_ptr, so the service lives as long as the table
    // keeps the hooks.
    game.addService({[service = setup.service] { return service->afterLogin(); },
                     [service = setup.service](const Frame& f) { return service->answer(f); }});
    return true;
}

} // namespace tableserver

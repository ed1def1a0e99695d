#include "connection/Proxy.h"

#include "connection/HallWindow.h"
#include "connection/Senders.h"
#include "connection/Session.h"

#include <QStringList>

namespace torvelle::connection {

namespace {

using namespace proxysteps;

constexpr uint8_t SocksVersion = 5;
constexpr uint8_t AuthVersion = 1;
constexpr uint8_t MethodNone = 0;
constexpr uint8_t MethodUserPass = 2;
constexpr uint8_t CmdConnect = 1;
constexpr uint8_t AddrIPv4 = 1;
constexpr uint8_t AddrDomain = 3;
constexpr uint8_t AddrIPv6 = 4;

// The byte of a character that fits one byte, else 0.
uint8_t singleByte(const QString& s, int i)
{
    if (i >= s.size())
        return 0;
    const char16_t ch = s.at(i).unicode();
    return ch <= 0xFF ? static_cast<uint8_t>(ch) : 0;
}

void appendCounted(QByteArray& out, const QString& text, uint8_t count)
{
    out.append(static_cast<char>(count));
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>(singleByte(text, i)));
}

// A dotted part as a byte: 0 when missing or not a number 0..255.
uint8_t addressByte(const QStringList& parts, int i)
{
    if (i >= parts.size())
        return 0;
    bool ok = false;
    const int v = parts.at(i).trimmed().toInt(&ok);
    return ok && v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : 0;
}

QByteArray connectRequest(const HallArgs& a)
{
    QByteArray out;
    for (uint8_t b : {SocksVersion, CmdConnect, uint8_t{0}, AddrIPv4})
        out.append(static_cast<char>(b));
    const QStringList parts = a.ServerHost.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>(addressByte(parts, i)));
    const auto port = static_cast<uint16_t>(a.ServerPort);
    out.append(static_cast<char>(port >> 8));
    out.append(static_cast<char>(port & 0xFF));
    return out;
}

// The refusal ends the attempt: no reply is judged for it any more. Its box
// lets events run, and a reconnection may start a newer attempt meanwhile;
// the socket is closed only while it is still this attempt's.
void refuse(Session& c, const char16_t* text)
{
    c.conn.ProxyStep = None;
    const uint32_t attempt = c.conn.ProxyAttempt;
    c.platform.boxes.show(QString::fromUtf16(text), MessageBoxes::OkOnly);
    if (c.conn.ProxyAttempt == attempt)
        c.platform.socket.close();
}

// The bytes after the connect reply belong to the game: into RecvRing.
void passOnGameBytes(Session& c, int from)
{
    auto& conn = c.conn;
    if (from >= conn.ProxyWr)
        return;
    for (int i = from; i < conn.ProxyWr; ++i)
        if (!conn.RecvRing.putByte(conn.ProxyBuf[static_cast<std::size_t>(i)]))
            RestoreHallAndEnd(c);
    ArmJob(conn, RecvJob);
}

void linkReady(Session& c, int replyLength)
{
    auto& conn = c.conn;
    conn.LinkReady = True;
    PostToHall(c, hallmsgs::Leave);
    c.events.proxyLinked.notify({});
    c.platform.socket.sendData(conn.LoginFrame.toByteArray());
    c.conn.TimerBong.setEnabled(true);
    passOnGameBytes(c, replyLength);
}

bool greetingAccepted(const uint8_t* b)
{
    return b[0] == SocksVersion && (b[1] == MethodNone || b[1] == MethodUserPass);
}

bool socketGone(int state) { return state == Socket::Closed || state == Socket::Error; }

} // namespace

void ResetProxyState(Session& c)
{
    c.conn.ProxyWr = 0;
    c.conn.ProxyRd = 0;
}

QByteArray ProxyRequest(const Session& c, uint8_t step)
{
    const HallArgs& a = c.conn.Args;
    QByteArray out;
    switch (step) {
    case Greeting:
        for (uint8_t b : {SocksVersion, uint8_t{2}, MethodNone, MethodUserPass})
            out.append(static_cast<char>(b));
        break;
    case Auth:
        out.append(static_cast<char>(AuthVersion));
        appendCounted(out, a.ProxyUser, a.ProxyUserLen);
        appendCounted(out, a.ProxyPass, a.ProxyPassLen);
        break;
    case Connect:
        out = connectRequest(a);
        break;
    default:
        break;
    }
    return out;
}

void SendProxyStep(Session& c, uint8_t& step)
{
    const QByteArray request = ProxyRequest(c, step);
    if (request.isEmpty())
        return;
    step = static_cast<uint8_t>(step + 1);
    ResetProxyState(c);
    c.conn.ProxySentAt = c.platform.clock.monotonicMs();
    c.platform.socket.sendData(request);
}

int ProxyReplyLength(uint8_t step, const uint8_t* buf, int n)
{
    if (step == GreetingSent || step == AuthSent)
        return n >= 2 ? 2 : 0;
    if (step != ConnectSent || n < 4)
        return 0;
    int need = 4;   // an address type that gives no length is judged as it is
    switch (buf[3]) {
    case AddrIPv4: need = 4 + 4 + 2; break;
    case AddrIPv6: need = 4 + 16 + 2; break;
    case AddrDomain:
        if (n < 5)
            return 0;
        need = 4 + 1 + buf[4] + 2;
        break;
    default: break;
    }
    return n >= need ? need : 0;
}

void OnProxyReply(Session& c)
{
    auto& conn = c.conn;
    const uint8_t* b = conn.ProxyBuf.data();
    const int length = ProxyReplyLength(conn.ProxyStep, b, conn.ProxyWr);
    if (length == 0)
        return;
    switch (conn.ProxyStep) {
    case GreetingSent:
        if (!greetingAccepted(b))
            return refuse(c, u"请求代理失败！");
        conn.ProxyStep = b[1] == MethodUserPass ? Auth : Connect;
        SendProxyStep(c, conn.ProxyStep);
        break;
    case AuthSent:
        if (b[0] != AuthVersion || b[1] != 0)
            return refuse(c, u"代理服务器用户验证失败！");
        conn.ProxyStep = Connect;
        SendProxyStep(c, conn.ProxyStep);
        break;
    case ConnectSent: {
        const uint8_t type = b[3];
        const bool known = type == AddrIPv4 || type == AddrIPv6 || type == AddrDomain;
        if (b[0] != SocksVersion || b[1] != 0 || !known)
            return refuse(c, u"通过代理连接主站失败！");
        linkReady(c, length);
        break;
    }
    default:
        break;
    }
}

void ConnectViaProxy(Session& c)
{
    auto& conn = c.conn;
    auto& socket = c.platform.socket;
    ResetNetBuffers(c);
    const uint32_t attempt = ++conn.ProxyAttempt;
    conn.LinkReady = False;
    conn.ProxyStep = None;   // no reply awaited while the proxy is reached
    // A socket still open (the hall's connect request) would carry the
    // greeting to the game server.
    if (socket.state() != Socket::Closed)
        socket.close();
    socket.connectTo(conn.Args.ProxyHost, conn.Args.ProxyPort);
    while (socket.state() != Socket::Connected && !socketGone(socket.state()))
        c.platform.loop.pumpEvents();
    // Another attempt started during the wait (the reconnect window's
    // timer): the link is its own, also when it was refused since.
    if (conn.ProxyAttempt != attempt || conn.ProxyStep != None || conn.LinkReady)
        return;
    conn.LoginPending = True;
    if (socket.state() == Socket::Connected) {
        ResetProxyState(c);
        conn.ProxyStep = Greeting;
        SendProxyStep(c, conn.ProxyStep);
    }
    ArmJob(conn, LinkWatchJob);
    c.conn.TimerBong.setEnabled(true);
}

bool ProxyHandshakeRunning(const Session& c)
{
    return !c.conn.LinkReady && c.platform.socket.state() == Socket::Connected;
}

void CheckProxyReplyTime(Session& c)
{
    const auto& conn = c.conn;
    const bool awaiting = conn.ProxyStep == GreetingSent || conn.ProxyStep == AuthSent || conn.ProxyStep == ConnectSent;
    if (awaiting && ProxyHandshakeRunning(c) && c.platform.clock.monotonicMs() - conn.ProxySentAt >= ProxyReplyMs)
        c.platform.socket.close();
}

} // namespace torvelle::connection

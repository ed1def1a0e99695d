#include "connection/NetErrors.h"

#include "connection/HallWindow.h"
#include "connection/Receiver.h"
#include "connection/Senders.h"
#include "wire/ClientMessages.h"
#include "connection/Session.h"

namespace torvelle::connection {

namespace {


QString errorText(int number)
{
    switch (number) {
    case 10057:
        return QStringLiteral("可能您的机器上装有防火墙，游戏程序被阻止，\r\n"
                              "请退出游戏重新设置防火墙或关闭防火墙，再登陆游戏，\r\n");
    case 10058:
        return QStringLiteral("连接已被关闭，请您退出游戏并重新登陆，\r\n");
    case 10061:
        return QStringLiteral("游戏程序可能被您的防火墙(杀毒软件)阻止，\r\n"
                              "导致游戏无法成功连接，请退出游戏重新设置防火墙或关闭防火墙，\r\n");
    case 11053:
        return QStringLiteral("网络连接超时，请您选择相应的服务器专区，\r\n");
    default:
        return {};
    }
}

} // namespace

void TimerKeepAlive_Timer(Session& c, uint8_t ownSeat)
{
    SendFrame(c, wire::EncodeHeartbeat(ownSeat));
}

void ShowNetError(Session& c, int number)
{
    const QString text = errorText(number);
    if (text.isEmpty())
        return;
    // The box lets the program's events run until it is answered, and the
    // program ends after it: the tick's jobs, the heartbeat and the socket
    // stop first, and no new link starts, so nothing acts on the dead link
    // meanwhile.
    c.conn.NetErrorShown = true;
    c.conn.TimerBong.setEnabled(false);
    c.conn.TimerKeepAlive.setEnabled(false);
    c.platform.socket.close();
    MinimizeHall(c);
    c.platform.boxes.show(QStringLiteral("尊敬的用户，") + text + QStringLiteral("感谢您对Vemba游戏中心的支持！"),
                          static_cast<int>(MessageBoxes::OkOnly) | static_cast<int>(MessageBoxes::Information),
                          QStringLiteral("Torvelle- 网络连接提示"));
    RestoreHall(c);
    c.platform.process.end();
}

void Winsock1_Error(Session& c, int number) { ShowNetError(c, number); }

void WireSocketEvents(Session& c)
{
    auto& socket = c.platform.socket;
    socket.onDataArrival = [&c](int) { Winsock1_DataArrival(c); };
    socket.onClose = [&c] { Winsock1_Close(c); };
    socket.onError = [&c](int number, const QString&) { Winsock1_Error(c, number); };
}

} // namespace torvelle::connection

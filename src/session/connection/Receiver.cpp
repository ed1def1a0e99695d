/*
 * Routes socket bytes by LinkReady. Before the link is ready they go into ProxyBuf for the SOCKS5
 * handshake; after that they go into RecvRing as game bytes. RecvFrame takes whole frames off
 * RecvRing. On the way it decodes seat-name and chat frames and raises their events, before the
 * dispatcher sees the frame.
 */
#include "connection/Receiver.h"

#include "connection/HallWindow.h"
#include "connection/LogCategory.h"
#include "connection/Proxy.h"
#include "connection/Session.h"
#include "wire/MessageType.h"
#include "wire/Seats.h"
#include "wire/ServerMessages.h"

#include <exception>

namespace torvelle::connection {

namespace {

bool isType(uint8_t t, MsgType type) { return t == TypeByte(type); }

void storeGameBytes(Session& client, const QByteArray& data)
{
    for (char c : data) {
        if (!client.conn.RecvRing.putByte(static_cast<uint8_t>(c))) {
            RestoreHallAndEnd(client);
            return;
        }
    }
    ArmJob(client.conn, RecvJob);
}

void storeProxyBytes(Session& client, const QByteArray& data)
{
    auto& conn = client.conn;
    for (char c : data) {
        // ProxyBuf is circular: ProxyWr wraps modulo ProxyBufSize. After ResetProxyState both
        // positions are 0, so ProxyBufSize bytes without a complete reply bring ProxyWr back to
        // ProxyRd, and that ends the program.
        conn.ProxyBuf[static_cast<std::size_t>(conn.ProxyWr)] = static_cast<uint8_t>(c);
        conn.ProxyWr = (conn.ProxyWr + 1) % ProxyBufSize;
        if (conn.ProxyWr == conn.ProxyRd) {
            RestoreHallAndEnd(client);
            return;
        }
    }
    // Called after every batch; OnProxyReply does nothing until the reply to the current step is
    // complete.
    OnProxyReply(client);
}

// Seat-name message: the name appended to the name of the seat. A seat bit
// beyond the three seats ends the decoding.
void appendSeatName(Session& client, const MsgFrame& f)
{
    const wire::NameMessage m = wire::DecodeNameMessage(f);
    const uint8_t index = SeatIndex(m.seat);
    // An index past the name slots is dropped without a fault.
    if (index >= client.conn.SeatNames.size())
        return;
    // Names arrive in parts, so each frame appends to the seat's name rather than replacing it.
    client.conn.SeatNames[index] += m.name;
}

void receiveChat(Session& client, const MsgFrame& f)
{
    // Plug-in chat frames go only to pluginChat, never to chatReceived.
    if (wire::IsPluginChat(f)) {
        client.events.pluginChat.notify({f});
        return;
    }
    client.events.chatReceived.notify(wire::DecodeChatLine(f));
}

void decodeBody(Session& client, const MsgFrame& f)
{
    if (isType(f.type(), MsgType::SeatName))
        appendSeatName(client, f);
    else if (isType(f.type(), MsgType::Chat))
        receiveChat(client, f);
}

} // namespace

void Winsock1_DataArrival(Session& client)
{
    const QByteArray data = client.platform.socket.getData();
    if (client.conn.LinkReady)
        storeGameBytes(client, data);
    else
        storeProxyBytes(client, data);
}

void Winsock1_Close(Session& client)
{
    client.platform.socket.close();
}

std::optional<MsgFrame> RecvFrame(Session& client)
{
    auto& conn = client.conn;
    MsgFrame f;
    if (!conn.RecvRing.takeFrame(f))
        return std::nullopt;
    try {
        decodeBody(client, f);
    } catch (const std::exception& e) {
        // The rest of this frame is skipped; it is dispatched as decoded.
        reportFault({lcSession(), QStringLiteral("decoding message %1").arg(f.type())}, QString::fromUtf8(e.what()));
    }
    return f;
}

} // namespace torvelle::connection

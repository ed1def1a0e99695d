#include "connection/Receiver.h"
#include "wire/Seats.h"

#include "connection/HallWindow.h"
#include "connection/LogCategory.h"
#include "connection/Proxy.h"
#include "connection/Session.h"

#include <exception>

namespace torvelle::connection {

namespace {

constexpr int SeatNameType = 3;
constexpr int PromptType = 6;
constexpr int SettleType = 17;
constexpr int ChatType = 19;
constexpr int ReconnectReplyType = 29;

constexpr int SeatNameLen = 16;
constexpr int ChatTextLen = 200;
constexpr int ChatNameAt = 217;
constexpr int ChatNameLen = 16;
constexpr int ChatMarkerAt = 236;
constexpr uint32_t PluginMarkerLong = 272;
constexpr uint32_t PluginMarkerShort = 260;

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
        conn.ProxyBuf[static_cast<std::size_t>(conn.ProxyWr)] = static_cast<uint8_t>(c);
        conn.ProxyWr = (conn.ProxyWr + 1) % ProxyBufSize;
        if (conn.ProxyWr == conn.ProxyRd) {
            RestoreHallAndEnd(client);
            return;
        }
    }
    OnProxyReply(client);
}

// Seat-name message: bytes 16..31 up to the first zero, appended to the name
// of the seat. A seat bit beyond the three seats ends the decoding.
void appendSeatName(Session& client, const MsgFrame& f)
{
    const uint8_t index = SeatIndex(client.conn.MsgHead.seat);
    if (index >= client.conn.SeatNames.size())
        return;
    client.conn.SeatNames[index] += FrameReader(f, frameoff::Body).singleByteText(SeatNameLen);
}

void receiveChat(Session& client, MsgFrame& f)
{
    const uint32_t marker = FrameReader(f, ChatMarkerAt).be32();
    if (marker == PluginMarkerLong || marker == PluginMarkerShort) {
        client.events.pluginChat.notify({f});
        return;
    }
    client.events.chatReceived.notify(DecodeChatFrame(f));
}

void decodeBody(Session& client, MsgFrame& f)
{
    switch (f.type()) {
    case SeatNameType: appendSeatName(client, f); break;
    case ChatType: receiveChat(client, f); break;
    default: break;
    }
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

MsgHead DecodeHead(const MsgFrame& f)
{
    MsgHead h;
    h.type = f.type();
    h.b2 = f.b2();
    h.seat = static_cast<uint8_t>(f.seat() & 15);
    h.b4 = f.b4();
    for (int i = 0; i < 4; ++i) {
        const uint16_t w = f.word(i);
        h.setWord(i, f.type() == SettleType ? static_cast<int16_t>(w) : static_cast<int16_t>(w & 0xFF));
    }
    return h;
}

void RecvFrame(Session& client)
{
    auto& conn = client.conn;
    MsgFrame f;
    if (!conn.RecvRing.takeFrame(f))
        return;
    const uint8_t t = f.type();
    if (t != ChatType && t != ReconnectReplyType) {
        conn.RawFrame = f;
        if (t == PromptType)
            conn.PromptFrame = f;
    }
    conn.MsgHead = DecodeHead(f);
    try {
        decodeBody(client, f);
    } catch (const std::exception& e) {
        // The rest of this frame is skipped; it is dispatched as decoded.
        reportFault({lcSession(), QStringLiteral("decoding message %1").arg(t)}, QString::fromUtf8(e.what()));
    }
}

ReceivedChat DecodeChatFrame(const MsgFrame& f)
{
    ReceivedChat chat;
    chat.frame = f;
    chat.kind = f.word(0) & 0xFF;
    chat.number = f.word(3) & 0xFF;
    chat.text = FrameReader(f, frameoff::Body).gbkMixedText(ChatTextLen);
    chat.seatBit = f.seat() & 15;
    chat.senderName = FrameReader(f, ChatNameAt).singleByteText(ChatNameLen);
    return chat;
}

} // namespace torvelle::connection

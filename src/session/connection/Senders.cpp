/*
 * Queues outgoing frames in SendRing and drains them one at a time. SendFrame stamps the token and
 * queues. SendNextFrame takes the next frame and writes it to the socket, or keeps it back when a
 * hold is armed. SendRoom and RoomToSend let callers check capacity before a multi-frame change.
 * BuildLoginFrame stores the login frame, which is sent directly rather than through the ring.
 */
#include "connection/Senders.h"

#include "connection/LogCategory.h"
#include "connection/Session.h"
#include "wire/ClientMessages.h"
#include "wire/MessageType.h"

namespace torvelle::connection {

namespace {

// A frame the full ring could not take is a fault the program contains:
// the caller goes on as if it had never tried.
void reportRefused(const QString& what)
{
    reportFault({lcSession(), QStringLiteral("sending %1").arg(what)}, QStringLiteral("the send ring is full"));
}

} // namespace

void ResetNetBuffers(Session& client)
{
    client.conn.RecvRing.reset();
    client.conn.SendRing.reset();
}

bool QueueFrame(Session& client, const MsgFrame& frame)
{
    return client.conn.SendRing.appendFrame(frame);
}

bool SendFrame(Session& client, MsgFrame frame)
{
    // The token is stamped at queue time, so the frame carries SessionBytes as they were when it
    // was queued.
    frame.setToken(client.conn.SessionBytes);
    const bool queued = QueueFrame(client, frame);
    // Armed even when this frame was refused, so the frames already queued still drain.
    ArmJob(client.conn, SendJob);
    if (!queued)
        reportRefused(QStringLiteral("message %1").arg(frame.type()));
    return queued;
}

int SendRoom(const Session& client)
{
    // Integer division drops a partial frame: free space worth 2.5 frames gives 2.
    return (RingCapacity - client.conn.SendRing.waiting()) / FrameSize;
}

bool RoomToSend(Session& client, int frames)
{
    if (SendRoom(client) >= frames)
        return true;
    reportRefused(QStringLiteral("%1 frames").arg(frames));
    return false;
}

bool SendNextFrame(Session& client)
{
    auto& conn = client.conn;
    // A frame waiting while the socket is not connected stays on the ring for a later run.
    if (!conn.SendRing.frameWaiting() || client.platform.socket.state() != Socket::Connected)
        return false;
    MsgFrame f;
    conn.SendRing.takeFrame(f);
    const unsigned v8 = f.word(0) >> 3;
    const bool plugin = f.type() == TypeByte(MsgType::Plugin45);
    // Each hold catches one frame only: its flag is cleared on capture, so the next matching frame
    // goes out. Hold182 applies only while InGame is off. A held frame still returns true.
    if (plugin && conn.Hold81 && v8 == 0x81) {
        conn.Hold81 = False;
        conn.HoldFrame1 = f;
    } else if (plugin && !conn.InGame && conn.Hold182 && v8 == 0x182) {
        conn.Hold182 = False;
        conn.HoldFrame2 = f;
    } else {
        client.platform.socket.sendData(f.toByteArray());
    }
    return true;
}

bool BuildLoginFrame(Session& client, const QString& userName, const QString& userPass)
{
    const std::optional<MsgFrame> f = wire::EncodeLogin(userName, userPass);
    if (!f)
        return false;
    client.conn.LoginFrame = *f;
    return true;
}

} // namespace torvelle::connection

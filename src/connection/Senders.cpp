/*
 * Builds outgoing frames and moves them through the send ring. SendMsg and SendRawFrame fill a
 * frame, stamp the session token into it, queue it and arm the send job. SendNextFrame, run by the
 * tick's send job, takes one whole frame per call and writes it to the socket, unless an armed
 * plug-in hold diverts it into HoldFrame1 or HoldFrame2. Chat frames use up conn.ChatText, and
 * discard and action frames take the option byte of the last turn prompt. BuildLoginFrame prepares
 * LoginFrame, which the login job writes to the socket directly.
 */
#include "connection/Senders.h"

#include "shared/Client.h"
#include "shared/Gbk.h"

#include <algorithm>

namespace torvelle::connection {

namespace {

constexpr int ChatType = 19;
constexpr int ActionType = 7;
constexpr int DiscardType = 2;
constexpr int PluginType = 45;
constexpr int LoginType = 18;

constexpr int ChatMaxChars = 100;
constexpr int ChatNameAt = 217;
constexpr int LoginNameAt = 16;
constexpr int LoginNameMax = 16;
constexpr int LoginPassAt = 32;
constexpr int LoginFlagAt = 14;

// A value that does not fit its byte leaves the byte 0.
uint8_t byteOrZero(int v)
{
    // Example: 300 and -1 both give 0, so an out-of-range count or tile reads as 0 rather than
    // wrapping.
    return v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : 0;
}

void writeHeader(MsgFrame& f, const MsgHead& head)
{
    f[frameoff::TypeHigh] = head.type >= 0 ? static_cast<uint8_t>(head.type >> 8) : 0;
    f[frameoff::Type] = static_cast<uint8_t>(head.type & 0xFF);
    f[frameoff::B2] = head.b2;
    f[frameoff::Seat] = head.seat;
    f[frameoff::B4] = head.b4;
    for (int i = 0; i < 4; ++i)
        f.setWord(i, head.word(i));
}

// The first 100 characters of the text, never cutting a surrogate pair.
QString chatCut(const QString& text)
{
    if (text.size() <= ChatMaxChars)
        return text;
    // Example: for 101 characters whose 100th is a high surrogate, 99 are kept so no half pair is
    // sent.
    const bool splitPair = text.at(ChatMaxChars - 1).isHighSurrogate();
    return text.left(splitPair ? ChatMaxChars - 1 : ChatMaxChars);
}

// The chat body: the text from byte 16 and, for quick phrases and
// emoticons, the own account name from byte 217. Empties ChatText.
void writeChatBody(Client& client, MsgFrame& f, const MsgHead& head)
{
    auto& conn = client.conn;
    conn.ChatText = chatCut(conn.ChatText);
    FrameWriter(f, frameoff::Body).gbk(conn.ChatText);
    // Only kinds 1 to 3 (quick phrase and emoticon) carry the own name. It is cut so that it ends
    // at the body's end.
    if (head.w0 >= 1 && head.w0 <= 3) {
        const QByteArray name = gbk::encode(client.table.Players[0].Name)
                                    .left(frameoff::BodyEnd - ChatNameAt);
        FrameWriter(f, ChatNameAt).bytes(name);
    }
    conn.ChatText.clear();
}

// The show-hand list of a claim frame, once the declaration is to go out.
void writeShowHandList(Client& client, MsgFrame& f)
{
    auto& table = client.table;
    // The list goes out once: LiangSend is cleared here, and nothing is written while LiangPending
    // is set.
    if (!table.LiangSend || table.LiangPending)
        return;
    table.LiangSend = False;
    const int count = table.AnDaoChosenCount;
    f[frameoff::Body] = 1;
    f[frameoff::Body + 1] = byteOrZero(count);
    // The count byte carries AnDaoChosenCount, but no more entries are copied than the array
    // holds.
    const int listed = std::min<int>(count, static_cast<int>(table.AnDaoChosen.size()));
    for (int i = 0; i < listed; ++i)
        f[static_cast<std::size_t>(frameoff::Body + 4 + i)] = byteOrZero(table.AnDaoChosen[static_cast<std::size_t>(i)].Tile);
}

void stampAndQueue(Client& client, MsgFrame& f)
{
    // The token is stamped at queue time, so the frame carries the bytes current when it was
    // queued.
    f.setToken(client.conn.SessionBytes);
    QueueFrame(client, f);
    ArmJob(client.conn, SendJob);
}

// The single-byte codes of the text; empty when a character has none.
bool singleByteCodes(const QString& text, QByteArray& out)
{
    out = gbk::encode(text);
    // Equal lengths show that each character took one byte. A two-byte GBK character makes the
    // array longer and fails the test.
    return out.size() == text.size();
}

} // namespace

void ResetNetBuffers(Client& client)
{
    client.conn.RecvRing.reset();
    client.conn.SendRing.reset();
}

bool QueueFrame(Client& client, const MsgFrame& frame)
{
    return client.conn.SendRing.appendFrame(frame);
}

void SendMsg(Client& client, MsgHead& head)
{
    MsgFrame f;
    writeHeader(f, head);
    const uint8_t type = f.type();
    if (type == ChatType) {
        // An empty chat text queues nothing and leaves the send job as it was.
        if (client.conn.ChatText.isEmpty())
            return;
        writeChatBody(client, f, head);
    }
    // The prompt's option byte overwrites whatever head.b4 put in that byte.
    if (type == DiscardType || type == ActionType)
        f[frameoff::B4] = client.conn.PromptOption;
    if (type == ActionType)
        writeShowHandList(client, f);
    stampAndQueue(client, f);
}

void SendRawFrame(Client& client, MsgFrame& frame)
{
    stampAndQueue(client, frame);
}

bool SendNextFrame(Client& client)
{
    auto& conn = client.conn;
    // Frames stay in the ring while the socket is down. False makes the send job switch itself
    // off.
    if (!conn.SendRing.frameWaiting() || client.platform.socket.state() != Socket::Connected)
        return false;
    MsgFrame f;
    conn.SendRing.takeFrame(f);
    // The plug-in sub-type is the first word shifted right by 3. Example: a word of 0x408 gives
    // 0x81.
    const unsigned v8 = f.word(0) >> 3;
    const bool plugin = f.type() == PluginType;
    // Each hold catches one frame and then disarms itself. The 0x182 frame is held only outside a
    // hand.
    if (plugin && conn.Hold81 && v8 == 0x81) {
        conn.Hold81 = False;
        conn.HoldFrame1 = f;
    } else if (plugin && !conn.InGame && conn.Hold182 && v8 == 0x182) {
        conn.Hold182 = False;
        conn.HoldFrame2 = f;
    } else {
        client.platform.socket.sendData(f.toByteArray());
    }
    // True also when the frame was held rather than written, so the send job stays on.
    return true;
}

bool BuildLoginFrame(Client& client, const QString& userName, const QString& userPass)
{
    QByteArray name, pass;
    if (!singleByteCodes(userName, name) || !singleByteCodes(userPass, pass))
        return false;
    // Example: a 17-byte name fails, because bytes 16 to 31 hold at most 16 before the credential
    // at byte 32.
    if (name.size() > LoginNameMax || pass.size() > frameoff::BodyEnd - LoginPassAt)
        return false;
    MsgFrame f;
    f[frameoff::Type] = LoginType;
    f[LoginFlagAt] = 1;
    FrameWriter(f, LoginNameAt).bytes(name);
    FrameWriter(f, LoginPassAt).bytes(pass);
    // LoginFrame is replaced only after every check has passed.
    client.conn.LoginFrame = f;
    return true;
}

} // namespace torvelle::connection

/*
 * Turns the table's announcement settings into frames, or into nothing when a setting is off.
 */
#include "Announcements.h"

#include "Tiles.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

namespace tableserver {

std::optional<Frame> Announcements::handStartNotice() const
{
    if (notice.isEmpty())
        return std::nullopt;
    return torvelle::wire::EncodeMarqueeNotice({notice});
}

std::optional<Frame> Announcements::claimEmoticon(int seat, const QString& account, int action)
{
    namespace act = torvelle::action;
    if (!emoticons || !(action & (act::Pong | act::Win)))
        return std::nullopt;
    // The numbers cycle through 1..18, so the first and the nineteenth emoticon are both 1; the
    // counter grows only when one is sent.
    const int number = 1 + emoticonsSent++ % 18;
    return torvelle::wire::EncodeChatLine(
        {.kind = 3, .number = number, .text = {}, .senderName = account, .seatBit = seatBit(seat)});
}

} // namespace tableserver

#pragma once
// The state of the table chat: the history, quick-phrase and emoticon
// windows (loaded on first use, not shown), the whisper target of the chat
// box, the speech bubble of each seat and the three emoticon players of the
// seats.
#include "chat/ChatWindows.h"
#include "controls/ucAniGIF.h"
#include "platform/Events.h"
#include "platform/Platform.h"

#include <array>
#include <memory>

namespace torvelle {
struct Client;
}

namespace torvelle::chat {

// A system line shown to the player, as it was given.
struct SysLineAdded {
    QString text;
};

struct ChatState {
    // The windows are made for this client and hooked to it when first used.
    explicit ChatState(Client& c);

    TimerHost& timers;
    ui::LazyForm<TalkWindow> Talk;
    ui::LazyForm<QuickPhraseWindow> huifu;
    ui::LazyForm<EmoticonPicker> frmBiaoqing;
    // At most one bubble per seat; a new one replaces the old.
    std::array<std::unique_ptr<SpeakBox>, 3> SpeakBoxes{};
    // The animated-GIF controls on ucAni_BBQS(0..2).
    std::array<controls::ucAniGIF, 3> Emoticons;
    // The chosen whisper target: "你对" + nickname + "说: " at the head of
    // the chat box, and the target's seat bit; empty and 0 when none.
    QString WhisperPrefix;
    int16_t WhisperSeat = 0;
    // The box's text when the target was chosen, without an older prefix.
    QString WhisperKeptText;
    // A Backspace typed while a target is chosen: the box's text before it,
    // and whether it falls at or inside the prefix.
    QString PrefixEditText;
    int16_t PrefixEditPending = 0;
    // Told of each system line added.
    EventList<SysLineAdded> sysLineAdded;
};

} // namespace torvelle::chat

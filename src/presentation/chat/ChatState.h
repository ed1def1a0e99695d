#pragma once
// The state of the table chat: the history and quick-phrase windows (loaded
// on first use, not shown), the speech bubble of each seat and the three
// emoticon players of the seats.
#include "chat/ChatWindows.h"
#include "controls/ucAniGIF.h"
#include "wire/IniFile.h"
#include "platform/Platform.h"

#include <array>
#include <memory>

namespace torvelle::chat {

struct ChatState {
    explicit ChatState(Platform& p)
        : timers(p.timers),
          Talk([] { return std::make_unique<TalkWindow>(); }),
          huifu([&p] {
              return std::make_unique<QuickPhraseWindow>(IniFile::JoinPath(p.process.appPath(), QStringLiteral("chat.ini")));
          }),
          Emoticons{controls::ucAniGIF(p.timers, p.http), controls::ucAniGIF(p.timers, p.http),
                    controls::ucAniGIF(p.timers, p.http)}
    {
    }

    TimerHost& timers;
    ui::LazyForm<TalkWindow> Talk;
    ui::LazyForm<QuickPhraseWindow> huifu;
    // At most one bubble per seat; a new one replaces the old.
    std::array<std::unique_ptr<SpeakBox>, 3> SpeakBoxes{};
    // The animated-GIF controls on ucAni_BBQS(0..2).
    std::array<controls::ucAniGIF, 3> Emoticons;
    // The chosen whisper target: "你对" + nickname + "说: " at the head of
    // the chat box, and the target's seat bit; empty and 0 when none.
    QString WhisperPrefix;
    int16_t WhisperSeat = 0;
};

} // namespace torvelle::chat

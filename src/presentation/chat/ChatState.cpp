/*
 * Builds one client's chat state. Each lazy window gets a factory that creates it and wires it to
 * this client on first use, so unused windows are never built. The three seat emoticon players are
 * created at once on the client's timers and downloader. The factories capture the client by
 * reference, so it must outlive this state.
 */
#include "chat/ChatState.h"

#include "chat/Emoticons.h"
#include "chat/HistoryWindow.h"
#include "chat/QuickPhrases.h"
#include "client/Client.h"

namespace torvelle::chat {

ChatState::ChatState(Client& c)
    : timers(c.platform.timers),
      Talk([&c] {
          auto f = std::make_unique<TalkWindow>();
          WireHistory(c, *f);
          return f;
      }),
      huifu([&c] {
          auto f = std::make_unique<QuickPhraseWindow>();
          WireQuickPhrases(c, *f);
          return f;
      }),
      frmBiaoqing([&c] {
          auto f = std::make_unique<EmoticonPicker>(c.platform.timers, c.platform.http);
          WireEmoticonPicker(c, *f);
          return f;
      }),
      Emoticons{controls::ucAniGIF(c.platform.timers, c.platform.http),
                controls::ucAniGIF(c.platform.timers, c.platform.http),
                controls::ucAniGIF(c.platform.timers, c.platform.http)}
{
}

} // namespace torvelle::chat

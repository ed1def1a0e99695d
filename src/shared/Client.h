#pragma once
// The whole client: the platform it runs on and the state of every
// subsystem, grouped by the subsystem that owns it. The program makes one;
// every test makes a fresh one.
#include "platform/Platform.h"
#include "shared/TableState.h"
#include "connection/ConnectionState.h"
#include "connection/ExitForm.h"
#include "connection/OtherExitForm.h"
#include "dispatch/DispatchState.h"
#include "match/MatchMessages.h"
#include "play/ResultBoards.h"
#include "rewards/RewardsState.h"
#include "view/ViewState.h"
#include "play/PlayState.h"
#include "chat/ChatState.h"

namespace torvelle {

struct Client {
    explicit Client(Platform& p) : platform(p), view{p} {}
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Platform& platform;

    // Tiles, seats and the hand in progress.
    TableState table;
    // The server connection: rings, frames, the tick's jobs.
    connection::ConnectionState conn;
    // The dispatcher's settlement values, counters and table flags.
    dispatch::DispatchState dispatch;
    // Props, prizes and jade tasks.
    rewards::RewardsState rewards;
    // The table window, its scale and its pictures.
    view::ViewState view;
    // The hand in play: clocks, prompt, claim bar, next hand, plug-in pump.
    play::PlayState play;
    // Tournaments.
    match::MatchState match;
    // The result windows and the table-ended notice.
    play::ResultBoards boards;
    connection::OtherExitForm frmOtherExit;
    // The quit confirmation.
    connection::ExitForm frmExit;
    // The chat windows, speech bubbles and seat emoticons.
    chat::ChatState chat{platform};
};

} // namespace torvelle

#pragma once
// What the table layer knows of the client: the session below it, the
// tiles and seats of the hand, the dispatcher's and hand play's state, the
// model of the table window and the events it tells the layers above.
#include "connection/Session.h"
#include "dispatch/DispatchState.h"
#include "play/AnDaoChooser.h"
#include "play/PlayState.h"
#include "play/ResultBoards.h"
#include "play/ScoreWindow.h"
#include "props/RewardsState.h"
#include "table/TableEvents.h"
#include "table/TableState.h"
#include "view/ExitForm.h"
#include "view/OtherExitForm.h"
#include "view/ViewState.h"

namespace torvelle {

struct Table : Session {
    // Made and destroyed in Table.cpp, once for every file that holds one.
    explicit Table(Platform& p);
    ~Table();

    // Tiles, seats and the hand in progress.
    TableState table;
    // The dispatcher's settlement values, counters and table flags.
    dispatch::DispatchState dispatch;
    // Props, prizes and jade tasks.
    rewards::RewardsState rewards;
    // The table window, its scale and its pictures.
    view::ViewState view;
    // The hand in play: clocks, prompt, claim bar, next hand, plug-in pump.
    play::PlayState play;
    // The result windows.
    play::ResultBoards boards;
    // The notice that the table ended for the player.
    view::OtherExitForm frmOtherExit;
    // The quit confirmation.
    view::ExitForm frmExit;
    // The chooser of the triplets a shown hand keeps face down, built
    // afresh at each opening.
    ui::LazyForm<play::AnDaoForm> frmAnDao{[this] { return play::MakeAnDaoForm(*this); }};
    // What the table tells the layers above.
    TableEvents tableEvents;
};

} // namespace torvelle

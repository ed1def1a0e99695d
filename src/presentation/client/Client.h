#pragma once
// The whole client: the table below it and the windows around the table.
// The program makes one; every test makes a fresh one.
#include "chat/ChatReception.h"
#include "chat/ChatState.h"
#include "input/PlayerCard.h"
#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "rewards/ShopState.h"
#include "settings/SettingsWindows.h"
#include "table/Table.h"
#include "window/Reconnect.h"

#include <memory>

namespace torvelle {

struct Client : Table {
    explicit Client(Platform& p);
    ~Client();

    // Tournaments.
    match::MatchState match;
    match::MatchEvents matchEvents;
    // The reconnect controller while it is loaded (else empty), and the one
    // that unloaded itself, kept until its handler has returned.
    std::shared_ptr<connection::ReconnectForm> frmReconnect;
    std::shared_ptr<connection::ReconnectForm> RetiredReconnect;
    // The chat windows, speech bubbles and seat emoticons.
    chat::ChatState chat{*this};
    // Windows not built yet, as bare forms.
    // The goods, VIP and jade exchange windows and the shop's links.
    rewards::ShopState shop{*this};
    // The player card, loaded on first use.
    ui::LazyForm<view::InformationWindow> Information{
        [this] { return std::make_unique<view::InformationWindow>(view, platform.pictures); }};
    // The sound settings and the rules windows.
    settings::SettingsWindows settings{*this};
};

} // namespace torvelle

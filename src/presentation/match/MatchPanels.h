#pragma once
// The match panels' controls connected to their handlers: the list panel,
// the ranking panel and the strip buttons.
namespace torvelle {
struct Client;
namespace match {

void WireMatchPanels(Client& c);

} // namespace match
} // namespace torvelle

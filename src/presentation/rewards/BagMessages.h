#pragma once
// The bag as the server tells it: the whole bag (85) and one changed item
// (86). Both rebuild the goods window's stacks and redraw its page.
#include "wire/ServerMessages.h"

namespace torvelle {
struct Client;
namespace rewards {

void Cmd85_BagList(Client& c, const wire::BagList& m);
void Cmd86_BagChange(Client& c, const wire::BagChange& m);

} // namespace rewards
} // namespace torvelle

#pragma once
// Connects the subsystems of one client: the dispatcher, the proxy handshake,
// chat reception, leaving and reconnecting, and the start-up services the
// connection calls on the other subsystems. The program and the tests that
// drive a whole client wire it with this one function, so both run the same
// paths.
namespace torvelle {
struct Client;
}

namespace torvelle::connection {

void WireClient(Client& c);

} // namespace torvelle::connection

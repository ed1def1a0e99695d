#pragma once
// The whole client: the platform it runs on and the state of every
// subsystem, grouped by the subsystem that owns it. The program makes one;
// every test makes a fresh one.
#include "platform/Platform.h"
#include "shared/TableState.h"
#include "connection/ConnectionState.h"

namespace torvelle {

struct Client {
    explicit Client(Platform& p) : platform(p) {}
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Platform& platform;

    // Tiles, seats and the hand in progress.
    TableState table;
    // The server connection: rings, frames, the tick's jobs.
    connection::ConnectionState conn;
};

} // namespace torvelle

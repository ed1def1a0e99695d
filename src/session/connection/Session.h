#pragma once
// What the session layer knows of the client: the platform it runs on, the
// state of the connection and the events it tells the layers above. The
// table and the whole client build on it.
#include "connection/ConnectionState.h"
#include "connection/SessionEvents.h"
#include "platform/Platform.h"

namespace torvelle {

struct Session {
    explicit Session(Platform& p) : platform(p), conn(p.timers) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Platform& platform;
    // The server connection: rings, frames, the tick's jobs.
    connection::ConnectionState conn;
    // What the connection tells the layers above.
    connection::SessionEvents events;
};

} // namespace torvelle

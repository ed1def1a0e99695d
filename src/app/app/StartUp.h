#pragma once
// The start of the program: the table window's Form_Load. It refuses a second
// instance, sets the shared state to its start values, fits the window to the
// screen, reads the hall's command line and the goods catalogue, builds the
// login frame, starts the connection, shows the window and links it to the
// hall. Every fatal condition ends the program here.
namespace torvelle {
struct Client;
}

namespace torvelle::connection {

// The built-in caption of the hall window.
inline constexpr const char16_t* BuiltInHallTitle = u"Vemba山庄";

void Form_Load(Client& c);

// Connects the table window's timers and the socket's events to their
// handlers (done first thing by Form_Load).
void WireConnection(Client& c);

} // namespace torvelle::connection

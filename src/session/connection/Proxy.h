#pragma once
// The SOCKS5 handshake (connection mode 5): the socket connects to the proxy,
// offers "no authentication" and "user name and password", authenticates
// when the proxy asks for it and has the proxy connect to the game server.
// From the moment the proxy reports the connection made, the socket carries
// the game protocol unchanged.
#include <QByteArray>
#include <cstdint>

namespace torvelle {
struct Session;
}

namespace torvelle::connection {

namespace proxysteps {
constexpr uint8_t None = 0;
constexpr uint8_t Greeting = 1;       // to be sent
constexpr uint8_t GreetingSent = 2;
constexpr uint8_t Auth = 3;
constexpr uint8_t AuthSent = 4;
constexpr uint8_t Connect = 5;
constexpr uint8_t ConnectSent = 6;
} // namespace proxysteps

// Connects the socket to the proxy (closing it first when it is not closed),
// waits for the connection while handling events, and sends the greeting.
// Arms the link watch and runs the tick, so that a handshake that fails
// leaves the link watch to end the program or reconnect. When the socket
// falls back to closed or to an error while it is awaited, no greeting is
// sent.
void ConnectViaProxy(Session& c);

// Run by the tick: a reply to a handshake request that is not complete
// within ProxyReplyMs closes the socket, as a refusal does but without a box.
void CheckProxyReplyTime(Session& c);
inline constexpr int64_t ProxyReplyMs = 10000;

// The socket carries the handshake, not yet the game protocol.
bool ProxyHandshakeRunning(const Session& c);

// Builds the request for step 1, 3 or 5, empties the reply buffer, sends the
// request and advances the step to 2, 4 or 6. Other steps send nothing.
void SendProxyStep(Session& c, uint8_t& step);

// Judges the reply in ProxyBuf to the step in progress once it is complete:
// goes on with the next request, or makes the link ready, or shows the
// refusal and closes the socket. Bytes beyond the connect reply are game
// bytes.
void OnProxyReply(Session& c);

// ProxyWr := 0, ProxyRd := 0.
void ResetProxyState(Session& c);

// The request bytes of a step (empty for steps other than 1, 3 and 5).
QByteArray ProxyRequest(const Session& c, uint8_t step);

// The length of the reply to the step in progress when the n bytes in buf
// hold all of it, else 0.
int ProxyReplyLength(uint8_t step, const uint8_t* buf, int n);

} // namespace torvelle::connection

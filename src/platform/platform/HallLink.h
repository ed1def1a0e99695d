#pragma once
// The link to the hall program, standing in for its window and its window
// messages. The hall listens on a local socket named "torvelle-hall-" + the
// lower-case hex SHA-1 of the UTF-8 bytes of its window title. Each message,
// both ways, is four little-endian 32-bit fields: message, wParam, lParam,
// flags (0 posted, 1 sent and waiting for an answer, 2 the answer, whose
// lParam is the result; the sender waits at most 2 s).
#include <QString>
#include <cstdint>
#include <functional>

namespace torvelle {

struct HallMessage {
    uint32_t message = 0;
    uint32_t wParam = 0;
    int32_t lParam = 0;
    uint32_t flags = 0;

    enum Flags : uint32_t { Posted = 0, Sent = 1, Answer = 2 };
    friend bool operator==(const HallMessage&, const HallMessage&) = default;
};

namespace hallmsg {
constexpr uint32_t SysCommand = 0x112;
constexpr uint32_t ScRestore = 0xF120;
constexpr uint32_t ScMinimize = 0xF020;
} // namespace hallmsg

// The local socket name for a hall title.
QString hallSocketName(const QString& title);

class HallLink {
public:
    virtual ~HallLink() = default;
    // FindWindow by caption: true when the client holds an open connection to
    // that hall or can open one now.
    virtual bool findWindow(const QString& title) = 0;
    // Opens the connection and keeps it (the point where the table window is
    // subclassed); messages from the hall then arrive through onMessage.
    virtual void attach(const QString& title) = 0;
    virtual void detach() = 0;
    virtual void postMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam) = 0;
    // Sends and waits (at most 2 s) for the answer; 0 when none came.
    virtual int32_t sendMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam) = 0;

    // A window message from the hall (posted or sent; for a sent one the
    // result of the handler is answered).
    std::function<int32_t(uint32_t msg, uint32_t wParam, int32_t lParam)> onMessage;
};

} // namespace torvelle

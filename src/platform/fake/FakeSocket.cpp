/*
 * Records what the program does to the socket (connects, sends, closes) and lets a test raise the
 * server's events. Delivered bytes collect in an inbox that getData empties.
 */
#include "fake/FakeSocket.h"

namespace torvelle::fake {

void FakeSocket::connectTo(const QString& host, int port)
{
    host_ = host;
    port_ = port;
    connects_.append({host, port});
    state_ = Connecting;
}

void FakeSocket::close()
{
    ++closes_;
    state_ = Closed;
    // Bytes that were waiting but never taken are dropped on close.
    inbox_.clear();
}

QByteArray FakeSocket::getData()
{
    QByteArray out;
    // The swap leaves the inbox empty, so the next getData returns only bytes delivered after this
    // one.
    out.swap(inbox_);
    return out;
}

void FakeSocket::accept()
{
    state_ = Connected;
    if (onConnect)
        onConnect();
}

void FakeSocket::deliver(const QByteArray& bytes)
{
    inbox_ += bytes;
    // The handler gets the total waiting, not just this delivery: delivering "ab" then "cd" with
    // no getData between reports 4.
    if (onDataArrival)
        onDataArrival(int(inbox_.size()));
}

void FakeSocket::peerClose()
{
    state_ = Closing;
    if (onClose)
        onClose();
}

void FakeSocket::fail(int number, const QString& description)
{
    state_ = Error;
    if (onError)
        onError(number, description);
}

QByteArray FakeSocket::sentBytes() const
{
    QByteArray all;
    for (const QByteArray& b : sent_)
        all += b;
    return all;
}

} // namespace torvelle::fake

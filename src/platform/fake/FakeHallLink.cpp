/*
 * Stands in for the hall: each post and send goes into one ordered list, marked delivered if a
 * hall of that title was present at that moment. findWindow counts searches and checks the present
 * set; attach and detach keep the current title and a text log. receive passes a hall message to
 * the client's onMessage handler and returns its answer.
 */
#include "fake/FakeHallLink.h"

namespace torvelle::fake {

bool FakeHallLink::findWindow(const QString& title)
{
    ++searches_;
    return isPresent(title);
}

void FakeHallLink::attach(const QString& title)
{
    attached_ = title;
    attachments_ << "attach:" + title;
}

void FakeHallLink::detach()
{
    attached_.clear();
    attachments_ << QStringLiteral("detach");
}

void FakeHallLink::postMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam)
{
    record(title, msg, wParam, lParam, HallMessage::Posted);
}

int32_t FakeHallLink::sendMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam)
{
    record(title, msg, wParam, lParam, HallMessage::Sent);
    // An undelivered send answers 0 whatever result was scripted; a delivered one answers
    // sendResult_, 1 by default.
    return outgoing_.last().delivered ? sendResult_ : 0;
}

void FakeHallLink::setPresent(const QString& title, bool present)
{
    if (present)
        present_.insert(title);
    else
        present_.remove(title);
}

bool FakeHallLink::isPresent(const QString& title) const
{
    // An empty title is never present, even after setPresent with it.
    return !title.isEmpty() && present_.contains(title);
}

int32_t FakeHallLink::receive(uint32_t msg, uint32_t wParam, int32_t lParam)
{
    // With no handler set, the hall gets 0 back.
    return onMessage ? onMessage(msg, wParam, lParam) : 0;
}

QList<uint32_t> FakeHallLink::deliveredMessages() const
{
    QList<uint32_t> out;
    for (const Outgoing& o : outgoing_)
        if (o.delivered)
            out << o.message;
    return out;
}

void FakeHallLink::record(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam,
                          uint32_t flags)
{
    // Delivery is decided when the message is recorded; making a title present later does not
    // change earlier entries.
    outgoing_.append(Outgoing{title, msg, wParam, lParam, flags, isPresent(title)});
}

} // namespace torvelle::fake

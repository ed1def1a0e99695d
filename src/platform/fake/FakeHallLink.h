#pragma once
// The hall as a test sees it: which hall titles exist, every message the
// client posts or sends, and messages the test makes the hall send.
#include "platform/HallLink.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace torvelle::fake {

class FakeHallLink : public HallLink {
public:
    struct Outgoing {
        QString title;
        uint32_t message = 0;
        uint32_t wParam = 0;
        int32_t lParam = 0;
        uint32_t flags = 0;      // HallMessage::Posted or Sent
        bool delivered = false;  // a hall with that title was there
        friend bool operator==(const Outgoing&, const Outgoing&) = default;
    };

    bool findWindow(const QString& title) override;
    void attach(const QString& title) override;
    void detach() override;
    void postMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam) override;
    int32_t sendMessage(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam) override;

    void setPresent(const QString& title, bool present = true);
    bool isPresent(const QString& title) const;
    // What a delivered send answers (default 1); an undelivered one gives 0.
    void setSendResult(int32_t result) { sendResult_ = result; }

    // The hall sends a message to the client; returns the client's answer.
    int32_t receive(uint32_t msg, uint32_t wParam = 0, int32_t lParam = 0);

    // Everything posted or sent, in order, delivered or not.
    const QList<Outgoing>& outgoing() const { return outgoing_; }
    // The message numbers that reached a hall, in order.
    QList<uint32_t> deliveredMessages() const;
    void clearOutgoing() { outgoing_.clear(); }
    // attach:<title> and detach, in order.
    const QStringList& attachments() const { return attachments_; }
    QString attachedTitle() const { return attached_; }
    int searches() const { return searches_; }

private:
    void record(const QString& title, uint32_t msg, uint32_t wParam, int32_t lParam, uint32_t flags);

    QSet<QString> present_;
    QList<Outgoing> outgoing_;
    QStringList attachments_;
    QString attached_;
    int32_t sendResult_ = 1;
    int searches_ = 0;
};

} // namespace torvelle::fake

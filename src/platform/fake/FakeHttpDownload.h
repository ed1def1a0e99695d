#pragma once
// HTTP requests that wait until the test completes them.
#include "platform/HttpDownload.h"

#include <QList>

namespace torvelle::fake {

class FakeHttpDownload : public HttpDownload {
public:
    struct Request {
        int id = 0;
        QString url;
        Limits limits;
        bool cancelled = false;
        bool done = false;
    };

    using HttpDownload::get;
    int get(const QString& url, const Limits& limits, Done done) override;
    void cancel(int requestId) override;

    // Completes a pending request: its callback runs with result. False when
    // the request is unknown, cancelled or already completed.
    bool complete(int requestId, const Result& result);
    const QList<Request>& requests() const { return requests_; }
    // The id of the most recent request; 0 when none was made.
    int lastId() const { return requests_.isEmpty() ? 0 : requests_.last().id; }

private:
    QList<Request> requests_;
    QList<Done> callbacks_;
};

} // namespace torvelle::fake

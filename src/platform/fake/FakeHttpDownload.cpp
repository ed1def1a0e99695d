/*
 * Holds each request until the test completes it. An id is the request's 1-based position, so id n
 * sits at index n-1 in both lists; the first request gets 1.
 */
#include "fake/FakeHttpDownload.h"

namespace torvelle::fake {

int FakeHttpDownload::get(const QString& url, const Limits& limits, Done done)
{
    int id = int(requests_.size()) + 1;
    requests_.append(Request{id, url, limits, false, false});
    callbacks_.append(std::move(done));
    return id;
}

void FakeHttpDownload::cancel(int requestId)
{
    // Unknown ids are ignored; cancelling marks the request so a later complete() refuses it.
    if (requestId >= 1 && requestId <= requests_.size())
        requests_[requestId - 1].cancelled = true;
}

bool FakeHttpDownload::complete(int requestId, const Result& result)
{
    if (requestId < 1 || requestId > requests_.size())
        return false;
    Request& request = requests_[requestId - 1];
    if (request.cancelled || request.done)
        return false;
    // Marked done before the callback runs, so a complete() of the same id from inside the
    // callback returns false.
    request.done = true;
    // The callback is copied out because it may call get(), which appends to callbacks_ and can
    // move its elements.
    Done callback = callbacks_[requestId - 1];
    if (callback)
        callback(result);
    return true;
}

} // namespace torvelle::fake

/*
 * QtScheduler runs each job once on the Qt event loop after its delay. ManualScheduler queues jobs
 * first in, first out until a test runs them.
 */
#include "Scheduler.h"

#include <QTimer>

namespace tableserver {

void QtScheduler::post(int delayMs, std::function<void()> job)
{
    // Negative delays run at once. Because the timer is tied to context_, pending jobs are dropped
    // when the scheduler is destroyed.
    QTimer::singleShot(delayMs < 0 ? 0 : delayMs, &context_, std::move(job));
}

void ManualScheduler::post(int, std::function<void()> job)
{
    jobs_.push_back(std::move(job));
}

bool ManualScheduler::runOne()
{
    if (jobs_.empty())
        return false;
    // The job is removed before it runs, so a job that posts more jobs cannot disturb it.
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    job();
    return true;
}

int ManualScheduler::runAll(int limit)
{
    int n = 0;
    // The limit stops a run where jobs keep posting jobs.
    while (n < limit && runOne())
        ++n;
    return n;
}

} // namespace tableserver

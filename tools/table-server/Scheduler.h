#pragma once
// Deferred work of the table (the robots' pace): on the Qt event loop in the
// server, run by hand in tests.
#include <QObject>

#include <deque>
#include <functional>

namespace tableserver {

class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void post(int delayMs, std::function<void()> job) = 0;
};

class QtScheduler : public Scheduler {
public:
    void post(int delayMs, std::function<void()> job) override;
private:
    QObject context_;
};

// Keeps the jobs until the test runs them, in order, ignoring the delays.
class ManualScheduler : public Scheduler {
public:
    void post(int delayMs, std::function<void()> job) override;
    bool runOne();
    int runAll(int limit = 100000);  // number of jobs run
    std::size_t pending() const { return jobs_.size(); }
private:
    std::deque<std::function<void()>> jobs_;
};

} // namespace tableserver

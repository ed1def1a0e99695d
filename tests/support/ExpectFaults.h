#pragma once
// Contained faults in tests. The shared test main fails every test in which
// the program contained a fault (see platform/Faults.h) that the test did not
// declare. A test whose behaviour is the containment itself declares it:
//
//     ExpectFaults expect(1);   // exactly one fault until the end of scope
//
// Where the count is known only at the end (a part that fails at random
// counts its own failures), it is asked for then.
#include <gtest/gtest.h>

#include <functional>

namespace torvelle::test {

class ExpectFaults {
public:
    explicit ExpectFaults(long count);
    explicit ExpectFaults(std::function<long()> countAtEnd);
    ~ExpectFaults();
    ExpectFaults(const ExpectFaults&) = delete;
    ExpectFaults& operator=(const ExpectFaults&) = delete;

private:
    std::function<long()> count_;
    long start_;
};

// The listener the test main installs: a test ends failed when a fault was
// contained during it that no ExpectFaults accounted for.
class FaultCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};

} // namespace torvelle::test

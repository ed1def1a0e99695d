/*
 * Tracks contained faults per test. Each ExpectFaults notes the fault count when built and, when
 * destroyed, compares the growth with the declared count. It then adds what it saw to the running
 * test's accounted total. The listener resets both totals at test start and at test end fails the
 * test for any growth left unaccounted.
 */
#include "ExpectFaults.h"

#include "platform/Faults.h"

namespace torvelle::test {

namespace {

long testStart = 0;   // the fault count when the running test started
long accounted = 0;   // faults of the running test declared by ExpectFaults

} // namespace

ExpectFaults::ExpectFaults(long count)
    : ExpectFaults([count] { return count; })
{
}

// The expected count is asked for only in the destructor, so it may depend on what happened inside
// the scope.
ExpectFaults::ExpectFaults(std::function<long()> countAtEnd)
    : count_(std::move(countAtEnd)), start_(ContainedFaults())
{
}

ExpectFaults::~ExpectFaults()
{
    const long seen = ContainedFaults() - start_;
    EXPECT_EQ(seen, count_()) << "contained faults; the latest: " << LastFault().toStdString();
    // What was seen is added, not what was expected, so a mismatch is reported once here and not
    // again by the listener.
    accounted += seen;
}

void FaultCheck::OnTestStart(const ::testing::TestInfo&)
{
    testStart = ContainedFaults();
    accounted = 0;
}

void FaultCheck::OnTestEnd(const ::testing::TestInfo&)
{
    const long unexpected = ContainedFaults() - testStart - accounted;
    if (unexpected != 0)
        ADD_FAILURE() << unexpected << " fault(s) contained that the test does not expect; the latest: "
                      << LastFault().toStdString();
}

} // namespace torvelle::test

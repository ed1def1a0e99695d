#pragma once
// Random numbers from a script: the values in order, then the last one again
// (0 when the script is empty).
#include "platform/Random.h"

#include <cstddef>
#include <vector>

namespace torvelle::fake {

class FakeRandom : public Random {
public:
    double rnd() override;
    void randomize() override { ++randomizeCalls_; }

    void script(std::vector<double> values) { values_ = std::move(values); next_ = 0; }
    int randomizeCalls() const { return randomizeCalls_; }
    int draws() const { return draws_; }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
    int draws_ = 0;
    int randomizeCalls_ = 0;
};

} // namespace torvelle::fake

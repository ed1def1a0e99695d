#pragma once
// Rnd and Randomize on a Mersenne twister. Before randomize() the sequence
// is the same on every run.
#include "platform/Random.h"

#include <random>

namespace torvelle {

class QtRandom : public Random {
public:
    double rnd() override { return engine_() / 4294967296.0; }
    void randomize() override;

private:
    std::mt19937 engine_{5489u};
};

} // namespace torvelle

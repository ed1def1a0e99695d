#pragma once
// Random numbers in the manner of Rnd/Randomize.
namespace torvelle {

class Random {
public:
    virtual ~Random() = default;
    // Next number in [0, 1).
    virtual double rnd() = 0;
    // Seeds the generator from the clock.
    virtual void randomize() = 0;
};

} // namespace torvelle

/*
 * Hands out scripted numbers in order, then repeats the last, counting every draw.
 */
#include "fake/FakeRandom.h"

namespace torvelle::fake {

double FakeRandom::rnd()
{
    ++draws_;
    if (values_.empty())
        return 0.0;
    if (next_ < values_.size())
        return values_[next_++];
    return values_.back();
}

} // namespace torvelle::fake

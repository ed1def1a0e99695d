#pragma once
// The six table clips, synthesised: the looping tune and the effects.
#include "WavWriter.h"

#include <QString>

namespace soundgen {

struct Effect {
    const char* name;
    Samples (*make)();
};

// majiang, dapai, qupai, xipai, zhise, tishi.
const std::vector<Effect>& Effects();

Samples Tune();

} // namespace soundgen

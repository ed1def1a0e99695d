// A plug-in library that crashes while it is being loaded.
#include <cstdlib>

namespace {
struct Crash {
    Crash() { std::abort(); }
};
const Crash crash;
} // namespace

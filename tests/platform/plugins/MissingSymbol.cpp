// A plug-in library that needs a symbol nothing provides: it cannot be
// loaded.
extern "C" int torvelle_symbol_that_nothing_defines;

extern "C" __attribute__((visibility("default"))) int read_missing()
{
    return torvelle_symbol_that_nothing_defines;
}

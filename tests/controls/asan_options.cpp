// The address sanitizer's defaults for this test program: an allocation
// above 256 MB fails (returns null from malloc) instead of being made, so
// that a GIF asking for more than the animation's own caps shows up. The
// program makes and drops large pictures by the thousand: their shadow is
// cleared in place rather than handed back to the system, which would
// fault it in afresh at the next picture (a few MB more resident memory).
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=256:clear_shadow_mmap_threshold=1073741824";
}

#include "vectorstate.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

bool VectorState::hasAvx()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d))
            return false;
        if (!(c & bit_OSXSAVE) || !(c & bit_AVX))
            return false;
        // The operating system saves the SSE and AVX state (XCR0 bits 1 and 2).
        unsigned lo = 0, hi = 0;
        __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
        return (lo & 6u) == 6u;
    }();
    return avx;
#else
    return false;
#endif
}

void VectorState::clearUpperHalves()
{
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__AVX__)
    // A baseline build keeps nothing in the upper halves, so clearing them
    // loses no value. (A build for AVX gets vzeroupper from the compiler.)
    if (hasAvx())
        __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

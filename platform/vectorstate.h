#pragma once
// The processor's vector registers after the window system has run.
//
// Libraries loaded by the GUI (drawing, fonts, the C library's string
// routines) may use 256-bit AVX instructions and leave the upper halves of the
// vector registers marked in use. Every SSE instruction of this program, built
// for the baseline x86-64 processor, then pays a state-transition penalty: the
// drill-string projection ran four times slower in the running program than
// in a bare process. Clearing the upper halves once before such a stretch of
// arithmetic removes the penalty. The instruction is used only where the
// processor and the operating system support AVX, so the program still runs
// on any x86-64 processor.

class VectorState {
public:
    // Marks the upper halves of the vector registers unused (vzeroupper) on a
    // processor with AVX; does nothing elsewhere.
    static void clearUpperHalves();
    // Whether the processor and the operating system support AVX.
    static bool hasAvx();
};

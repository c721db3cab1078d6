#pragma once
// The one way a real number becomes an int: truncated toward zero, held to
// the int range (INT_MIN .. INT_MAX) when it lies beyond it, and 0 for NaN.
// Callers that round first pass the rounded value.
int saturatedInt(double v);

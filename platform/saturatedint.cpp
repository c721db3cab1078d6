/*
 * NaN and the int limits are checked before the cast, since casting an out-of-range double is
 * undefined; e.g. 3e10 gives INT_MAX.
 */
#include "saturatedint.h"

#include <climits>
#include <cmath>

int saturatedInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

#pragma once

#include <climits>

// a + b, held at the int maximum (or minimum) where the sum would wrap: a coin
// balance near 2^31 - 1 stays there instead of turning negative.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

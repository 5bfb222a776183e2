#pragma once

// Bit-for-bit float comparison: EXPECT_EQ on floats would let -0 pass for +0.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

inline std::uint32_t bitovi(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

#define EXPECT_BITS(ocekivano, dobijeno) \
    EXPECT_EQ(bitovi(ocekivano), bitovi(dobijeno)) << (dobijeno)

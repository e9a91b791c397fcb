#include <gtest/gtest.h>

#include "common/level/parse_digits.h"

namespace zx {
namespace {

TEST(ParseDigits, TakesDigitsInOrderAndClamps)
{
    struct Case {
        const char* text;
        std::int32_t min, max, expected;
    } cases[] = {
        {"42", 0, 100, 42},
        {"4x2", 0, 100, 42}, // other characters are skipped
        {"-5", 0, 100, 5},   // including a minus sign
        {"", 20, 256, 20},   // no digits is 0, raised to the minimum
        {"abc", 0, 9, 0},
        {"999", 20, 256, 256},
        {"7", 20, 256, 20},
        {"2147483647", 0, 2147483647, 2147483647},
        {"99999999999999999999999999", 0, 2147483647, 2147483647}, // saturates, never wraps
        {"4294967297", 0, 1000, 1000},                             // would wrap to 1 in 32 bits
        {"18446744073709551617", 0, 1000, 1000},
        {"5", 10, 3, 3}, // raised first, then lowered
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDigits(c.text, c.min, c.max), c.expected) << '"' << c.text << '"';
}

} // namespace
} // namespace zx

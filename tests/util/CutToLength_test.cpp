#include "util/CutToLength.h"

#include <gtest/gtest.h>

#include <string>

namespace kvt {
namespace {

TEST(CutToLength, KeepsCharactersWhole)
{
    // 20 letters and a two-byte character fit a 21-character field whole.
    const std::string text = std::string(20, 'A') + "\xC3\xA9" + "B";
    EXPECT_EQ(cutToLength(text, 21), std::string(20, 'A') + "\xC3\xA9");
    EXPECT_EQ(cutToLength("abc", 21), "abc");
    EXPECT_EQ(cutToLength("abc", 0), "");
}

} // namespace
} // namespace kvt

/*
 * Checks the two halves of raw compression against each other and against fixed byte sequences.
 * Round trips show that rawInflate undoes rawDeflate; the fixed bytes pin the stream format
 * itself, which a round trip alone could not, since both halves might change together. Damaged
 * input and output beyond the limit must end in an InflateError whose text names the reason.
 */
#include "database/RawDeflate.h"

#include "ContainerTestImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kvt {
namespace {

using test::Bytes;
using ::testing::HasSubstr;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct RoundTripCase {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    Bytes data;
};

class RawDeflateRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RawDeflateRoundTrip, InflatesBackToTheInput)
{
    const Bytes& data = GetParam().data;
    const Bytes compressed = rawDeflate(data);
    // The limit is the exact size of the input, so it must be enough, even at 0 for the empty
    // case.
    EXPECT_EQ(rawInflate(compressed, data.size()), data);
}

// The random case is longer than 65535 bytes, the most one stored block can hold.
INSTANTIATE_TEST_SUITE_P(Inputs, RawDeflateRoundTrip,
                         ::testing::Values(RoundTripCase{"empty", {}}, RoundTripCase{"short", bytesOf("hello")},
                                           RoundTripCase{"repetitive", Bytes(200000, 0x55)},
                                           RoundTripCase{"random", test::randomBytes(70000)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RawDeflate, WritesABareStreamWithoutHeaderOrTrailer)
{
    // zlib's own raw output at level 6: a final fixed-Huffman block and nothing around it.
    EXPECT_EQ(rawDeflate(bytesOf("hello")), (Bytes{0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00}));
    EXPECT_EQ(rawDeflate({}), (Bytes{0x03, 0x00}));
}

TEST(RawInflate, ReadsStoredAndFixedHuffmanBlocks)
{
    const Bytes stored{0x01, 0x05, 0x00, 0xFA, 0xFF, 'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(rawInflate(stored, 100), bytesOf("hello"));
    EXPECT_EQ(rawInflate(Bytes{0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00}, 100), bytesOf("hello"));
}

// The stream marks its own end, so the two extra bytes neither add output nor count as damage.
TEST(RawInflate, IgnoresBytesAfterTheStream)
{
    EXPECT_EQ(rawInflate(Bytes{0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00, 0xAA, 0xBB}, 100), bytesOf("hello"));
}

struct DamageCase {
    const char* name;
    Bytes compressed;
    const char* reason;
};

class RawInflateRefuses : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RawInflateRefuses, WithAReason)
{
    try {
        // The limit of 1 MiB is far above what these few bytes could give, so a refusal is due to
        // the damage and not to the limit.
        rawInflate(GetParam().compressed, 1 << 20);
        FAIL() << "damaged data was accepted";
    } catch (const InflateError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damage, RawInflateRefuses,
    ::testing::Values(
        DamageCase{"nothing", {}, "ends before"}, DamageCase{"cut_short", {0xCB, 0x48, 0xCD, 0xC9}, "ends before"},
        DamageCase{"reserved_block_type", {0xFF, 0x00, 0x00}, "damaged"},
        // A zlib-wrapped stream is not raw: 78 9C reads as a stored block with bad lengths.
        DamageCase{"zlib_wrapper", {0x78, 0x9C, 0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00}, "damaged"},
        DamageCase{"stored_lengths_disagree", {0x01, 0x05, 0x00, 0xFA, 0xFE, 'h', 'e', 'l', 'l', 'o'}, "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is inclusive: 10000 bytes pass a limit of 10000, while 9999 raises an error instead of
// returning a shortened result.
TEST(RawInflate, HoldsToTheOutputLimit)
{
    const Bytes data(10000, 0);
    const Bytes compressed = rawDeflate(data);
    EXPECT_EQ(rawInflate(compressed, 10000).size(), 10000u);
    try {
        rawInflate(compressed, 9999);
        FAIL() << "the limit was passed";
    } catch (const InflateError& error) {
        EXPECT_THAT(error.what(), HasSubstr("more than 9999 bytes"));
    }
}

} // namespace
} // namespace kvt

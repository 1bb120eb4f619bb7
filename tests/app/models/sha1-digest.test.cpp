#include "models/sha1-digest.h"

#include <gtest/gtest.h>

#include <string>

using namespace movara;

namespace {

struct DigestCase {
    const char *name;
    std::string text;
    const char *hex;
};

std::string allBytes()
{
    std::string text;
    for (int byte = 0; byte < 256; ++byte)
        text += static_cast<char>(byte);
    return text;
}

class Sha1Digest : public testing::TestWithParam<DigestCase> {};

} // namespace

// Known answers of the standard's examples and of lengths around a block's end, where the padding takes one
// block or two; bytes above 0x7f must count as unsigned.
TEST_P(Sha1Digest, GivesTheStandardDigest)
{
    EXPECT_EQ(sha1Hex(GetParam().text), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    , Sha1Digest,
    testing::Values(DigestCase{"empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                    DigestCase{"abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
                    DigestCase{"twoBlocksOfPadding", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                               "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
                    DigestCase{"length55", std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
                    DigestCase{"length56", std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
                    DigestCase{"length63", std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5"},
                    DigestCase{"length64", std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
                    DigestCase{"length65", std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b"},
                    DigestCase{"length119", std::string(119, 'a'), "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56"},
                    DigestCase{"aMillionBytes", std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
                    DigestCase{"utf8", "Übung für Läufer – 60 s", "c9d629813b1ac453b4bac5629c75438c98f499ad"},
                    DigestCase{"everyByte", allBytes(), "4916d6bdb7f78e6803698cab32d1586ea457dfc8"}),
    [](const testing::TestParamInfo<DigestCase> &info) { return std::string(info.param.name); });

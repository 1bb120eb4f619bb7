#include "embedding/method-call-name.h"
#include "embedding/standard-message-codec.h"
#include "embedding/standard-method-codec.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

using namespace movara::embedding;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes le64(uint64_t v)
{
    Bytes out(8);
    std::memcpy(out.data(), &v, 8);
    return out;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes doubleBits(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    return le64(bits);
}

struct LayoutCase {
    const char *name;
    EncodableValue value;
    Bytes bytes;
};

std::string repeated(size_t n)
{
    return std::string(n, 'x');
}

std::vector<LayoutCase> layoutCases()
{
    return {
        {"null", EncodableValue(), {0}},
        {"true", EncodableValue(true), {1}},
        {"false", EncodableValue(false), {2}},
        {"int32", EncodableValue(int32_t(-2)), {3, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"int64", EncodableValue(int64_t(1) << 40), cat({{4}, le64(uint64_t(1) << 40)})},
        {"float64 aligned to 8", EncodableValue(1.0), cat({{6, 0, 0, 0, 0, 0, 0, 0}, doubleBits(1.0)})},
        {"string non-ASCII", EncodableValue(std::string("\xC3\xA4")), {7, 2, 0xC3, 0xA4}},
        {"empty string", EncodableValue(std::string()), {7, 0}},
        {"bytes need no alignment", EncodableValue(Bytes{1, 2}), {8, 2, 1, 2}},
        {"int32 array aligned to 4", EncodableValue(std::vector<int32_t>{1}), {9, 1, 0, 0, 1, 0, 0, 0}},
        {"int64 array aligned to 8", EncodableValue(std::vector<int64_t>{1}),
         cat({{10, 1, 0, 0, 0, 0, 0, 0}, le64(1)})},
        {"float64 array aligned to 8", EncodableValue(std::vector<double>{0.5}),
         cat({{11, 1, 0, 0, 0, 0, 0, 0}, doubleBits(0.5)})},
        {"float32 array aligned to 4", EncodableValue(std::vector<float>{1.0f}), {14, 1, 0, 0, 0x00, 0x00, 0x80, 0x3F}},
        {"list", EncodableValue(EncodableList{int32_t(1), "a"}), {12, 2, 3, 1, 0, 0, 0, 7, 1, 'a'}},
        {"map", EncodableValue(EncodableMap{{"a", EncodableValue()}}), {13, 1, 7, 1, 'a', 0}},
        // Alignment counts from the message start, not from the enclosing list.
        {"float64 in a list", EncodableValue(EncodableList{2.0}),
         cat({{12, 1, 6, 0, 0, 0, 0, 0}, doubleBits(2.0)})},
    };
}

} // namespace

TEST(StandardMessageCodec, WritesAndReadsTheLayoutOfEveryType)
{
    for (const auto &c : layoutCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StandardMessageCodec::encodeMessage(c.value), c.bytes);
        EXPECT_EQ(StandardMessageCodec::decodeMessage(c.bytes), c.value);
    }
}

TEST(StandardMessageCodec, NarrowsIntegersThatFitIn32Bits)
{
    EXPECT_EQ(StandardMessageCodec::encodeMessage(EncodableValue(int64_t(5))), (Bytes{3, 5, 0, 0, 0}));
    const auto decoded = StandardMessageCodec::decodeMessage(StandardMessageCodec::encodeMessage(int64_t(-7)));
    EXPECT_EQ(decoded.longValue(), -7);
}

TEST(StandardMessageCodec, WritesSizesInOneThreeOrFiveBytes)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    for (const Case &c : {Case{253, {7, 253}}, Case{254, {7, 254, 254, 0}}, Case{300, {7, 254, 0x2C, 0x01}},
                          Case{65535, {7, 254, 0xFF, 0xFF}}, Case{70000, {7, 255, 0x70, 0x11, 0x01, 0x00}}}) {
        SCOPED_TRACE(c.length);
        const Bytes bytes = StandardMessageCodec::encodeMessage(EncodableValue(repeated(c.length)));
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        EXPECT_EQ(StandardMessageCodec::decodeMessage(bytes).get<std::string>().size(), c.length);
    }
}

TEST(StandardMessageCodec, RoundTripsNestedAndLargeValues)
{
    EncodableList big;
    for (int i = 0; i < 1000; ++i)
        big.push_back(EncodableMap{{"i", int32_t(i)}, {"d", i / 3.0}, {"s", std::string("Übung ") + std::to_string(i)}});
    const EncodableValue value = EncodableMap{
        {"list", big},
        {"empty list", EncodableList{}},
        {"empty map", EncodableMap{}},
        {int32_t(7), std::vector<double>{}},
        {"typed", EncodableList{Bytes(70000, 9), std::vector<int64_t>{INT64_MIN, INT64_MAX},
                                std::vector<float>{-0.5f, 3.25f}, std::vector<int32_t>{1, 2, 3}}},
        {"nested", EncodableList{EncodableList{EncodableMap{{"deep", true}}}}},
    };
    EXPECT_EQ(StandardMessageCodec::decodeMessage(StandardMessageCodec::encodeMessage(value)), value);
}

TEST(StandardMessageCodec, RejectsMalformedInputWithAnError)
{
    Bytes tooDeep(2000, 12);
    for (size_t i = 1; i < tooDeep.size(); i += 2)
        tooDeep[i] = 1;
    const std::vector<std::pair<const char *, Bytes>> cases = {
        {"unknown type", {5}},
        {"truncated int32", {3, 1, 0}},
        {"string longer than the message", {7, 10, 'a'}},
        {"array size past the end", {9, 255, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0}},
        {"list size past the end", {12, 254, 0xFF, 0xFF}},
        {"map without its value", {13, 1, 7, 1, 'k'}},
        {"missing float padding", {6, 0, 0}},
        {"trailing bytes", {0, 0}},
        {"nesting without end", tooDeep},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(StandardMessageCodec::decodeMessage(bytes), MessageCodecError);
    }
}

/// Decodes in a child process whose address space may grow only a little past what it already holds, so
/// that a decoder reserving more than the message can hold fails the test here as it would on a small
/// machine. The child exits 0 when the message is refused as malformed, 2 on any other failure.
void decodeUnderMemoryCap(const Bytes &bytes)
{
    constexpr rlim_t kHeadroom = 256u << 20;
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t cap = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + kHeadroom;
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
    try {
        StandardMessageCodec::decodeMessage(bytes);
    } catch (const MessageCodecError &) {
        std::_Exit(0);
    } catch (...) {
        std::_Exit(2);
    }
    std::_Exit(1);
}

/// 1 MiB of lists nested 256 deep, each claiming as many items as bytes remain after its own header.
Bytes nestedListsClaimingEveryByte()
{
    constexpr size_t kSize = 1u << 20;
    Bytes bytes;
    for (int level = 0; level < 256; ++level) {
        const uint32_t claimed = uint32_t(kSize - bytes.size() - 6);
        bytes.push_back(StandardMessageCodec::List);
        bytes.push_back(255);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(claimed >> shift));
    }
    bytes.resize(kSize, StandardMessageCodec::Null);
    return bytes;
}

TEST(StandardMessageCodecDeathTest, ReservesNoMoreThanTheWholeMessageCanHold)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(decodeUnderMemoryCap(nestedListsClaimingEveryByte()), ::testing::ExitedWithCode(0), "");

    // Honest nesting of the same depth and a long flat list still decode.
    EncodableValue nested = EncodableList(1000, EncodableValue(int32_t(7)));
    for (int level = 0; level < 250; ++level)
        nested = EncodableList{nested, EncodableValue(true)};
    EXPECT_EQ(StandardMessageCodec::decodeMessage(StandardMessageCodec::encodeMessage(nested)), nested);
}

TEST(StandardMessageCodec, KeepsEveryEntryOfAMapWithRealKeys)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const EncodableMap map{{nan, "not a number"}, {1.0, "one"}, {0.0, "zero"}, {-0.0, "minus zero"},
                           {-std::numeric_limits<double>::infinity(), "low"}, {2.5, "two and a half"}};
    EXPECT_EQ(map.size(), 6u);
    const EncodableValue decoded = StandardMessageCodec::decodeMessage(StandardMessageCodec::encodeMessage(map));
    ASSERT_TRUE(decoded.holds<EncodableMap>());
    EXPECT_EQ(decoded.get<EncodableMap>().size(), 6u);
    EXPECT_EQ(decoded, EncodableValue(map));
    EXPECT_EQ(*decoded.get<EncodableMap>().find(EncodableValue(nan))->second.getIf<std::string>(), "not a number");

    // A map of two NaN keys with different bits keeps both; the same NaN twice is one key.
    const double otherNan = -nan;
    EXPECT_EQ((EncodableMap{{nan, 1}, {otherNan, 2}, {nan, 3}}).size(), 2u);
    EXPECT_TRUE(EncodableValue(1.0) < EncodableValue(nan) || EncodableValue(nan) < EncodableValue(1.0));
}

TEST(StandardMethodCodec, EncodesCallsAndEnvelopes)
{
    EXPECT_EQ(StandardMethodCodec::encodeMethodCall({"m", int32_t(1)}), (Bytes{7, 1, 'm', 3, 1, 0, 0, 0}));
    const MethodCall call = StandardMethodCodec::decodeMethodCall(Bytes{7, 1, 'm', 0}.data(), 4);
    EXPECT_EQ(call.method, "m");
    EXPECT_TRUE(call.arguments.isNull());

    const Bytes success = StandardMethodCodec::encodeSuccessEnvelope(EncodableValue(true));
    EXPECT_EQ(success, (Bytes{0, 1}));
    EXPECT_EQ(StandardMethodCodec::decodeEnvelope(success.data(), success.size()), EncodableValue(true));

    const Bytes error = StandardMethodCodec::encodeErrorEnvelope("E", std::nullopt, EncodableValue(int32_t(2)));
    EXPECT_EQ(error, (Bytes{1, 7, 1, 'E', 0, 3, 2, 0, 0, 0}));
    try {
        StandardMethodCodec::decodeEnvelope(error.data(), error.size());
        FAIL() << "an error envelope must throw";
    } catch (const PlatformException &e) {
        EXPECT_EQ(e.code(), "E");
        EXPECT_FALSE(e.message().has_value());
        EXPECT_EQ(e.details(), EncodableValue(int32_t(2)));
    }
}

TEST(StandardMethodCodec, ReadsTheMethodNameOfACallWithoutItsArguments)
{
    const std::vector<std::pair<Bytes, std::optional<std::string>>> cases = {
        {{7, 4, 'q', 'u', 'e', 'r', 3, 1, 0, 0, 0}, "quer"},
        // The arguments are not read, so arguments that would not decode do not hide the name.
        {{7, 1, 'm', 12, 0xfe, 0xff, 0xff}, "m"},
        {{7, 0}, ""},
        {{}, std::nullopt},
        {{3, 1, 0, 0, 0}, std::nullopt},
        {{12, 1, 7, 1, 'm'}, std::nullopt},
        {{7, 5, 'a', 'b'}, std::nullopt},
        {{7}, std::nullopt},
        {{7, 254, 1}, std::nullopt},
    };
    for (const auto &[bytes, name] : cases)
        EXPECT_EQ(StandardMethodCodec::methodNameOf(bytes.data(), bytes.size()), name) << testing::PrintToString(bytes);
}

TEST(StandardMethodCodec, RejectsMalformedCallsAndEnvelopes)
{
    const Bytes noName{3, 1, 0, 0, 0};
    EXPECT_THROW(StandardMethodCodec::decodeMethodCall(noName.data(), noName.size()), MessageCodecError);
    const Bytes badFlag{2, 0};
    EXPECT_THROW(StandardMethodCodec::decodeEnvelope(badFlag.data(), badFlag.size()), MessageCodecError);
    const Bytes codeNotText{1, 3, 1, 0, 0, 0, 0, 0};
    EXPECT_THROW(StandardMethodCodec::decodeEnvelope(codeNotText.data(), codeNotText.size()), MessageCodecError);
}

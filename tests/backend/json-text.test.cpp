#include "backend-error-code.h"
#include "json-kinds.h"
#include "backend/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace movara::backend {
namespace {

using test_support::errorCode;
using test_support::withKinds;

TEST(JsonText, StringsAreWrittenAsTheJsonWriterWritesThem)
{
    using namespace std::string_literals;
    const std::vector<std::string> texts{"",
                                         "plain",
                                         "quote \" and backslash \\",
                                         "\b\f\n\r\t",
                                         "nul \0 and \x01\x1f"s,
                                         "delete \x7f stays",
                                         "Liegestütz",
                                         "ÿ €  💪",
                                         "/ stays"};
    for (const std::string &text : texts) {
        std::string written = "[";
        appendJsonString(written, text);
        EXPECT_EQ(written, "[" + Json(text).dump()) << Json(text).dump();
    }
}

TEST(JsonText, TextThatIsNotUtf8FailsAsTheJsonWriterFails)
{
    const std::vector<std::string> texts{"\xff", "\x80", "a\xc3", "\xe2\x82", "\xc0\xaf", "\xe0\x80\xaf",
                                         "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "ok \xc3\x28"};
    for (const std::string &text : texts) {
        std::string written;
        EXPECT_THROW(appendJsonString(written, text), nlohmann::json::type_error) << testing::PrintToString(text);
        EXPECT_THROW(Json(text).dump(), nlohmann::json::type_error) << testing::PrintToString(text);
    }
}

TEST(JsonText, ABytePastTheFirstWordsIsFoundWhereverItStands)
{
    // Long texts are looked at eight bytes at a time: a byte to escape or to check must be found at every place
    // in and across those words, and after other such bytes.
    const std::vector<std::string> marks{"\"", "\\", "\n", std::string(1, '\0'), "\x1f", "\x7f", "\xc3\xbc", "\xf0\x9f\x92\xaa"};
    for (const std::string &mark : marks)
        for (size_t at = 0; at <= 24; ++at) {
            const std::string text = std::string(at, 'a') + mark + std::string(24 - at, 'b') + mark + "tail";
            std::string written = "[";
            appendJsonString(written, text);
            EXPECT_EQ(written, "[" + Json(text).dump()) << testing::PrintToString(text);
        }
    for (size_t at = 0; at <= 24; ++at) {
        const std::string text = std::string(at, 'a') + "\xff" + std::string(24 - at, 'b');
        std::string written;
        EXPECT_THROW(appendJsonString(written, text), nlohmann::json::type_error) << at;
    }
}

std::string nestedArrays(int depth, const std::string &inner = "1")
{
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}

TEST(JsonText, BoundedParsingCountsOnlyTheContainersOutsideStrings)
{
    EXPECT_EQ(parseBoundedText(nestedArrays(kMaxDocumentDepth), "invalid-argument"), Json::parse(nestedArrays(kMaxDocumentDepth)));
    EXPECT_EQ(errorCode([] { parseBoundedText(nestedArrays(kMaxDocumentDepth + 1), "invalid-argument"); }), "invalid-argument");
    EXPECT_EQ(errorCode([] { parseDocumentText("{\"a\":" + nestedArrays(kMaxDocumentDepth)  + "}"); }), "internal");
    // Brackets in a string are text; a string's end is found past escaped quotes and backslashes, so the
    // containers after it still count.
    const std::string brackets(kMaxDocumentDepth * 2, '[');
    const std::string inString = "[\"" + brackets + "\", \"\\\"" + brackets + "\"]";
    EXPECT_EQ(parseBoundedText(inString, "invalid-argument"), Json::parse(inString));
    for (const std::string &string : {"\"\\\"[\"", "\"\\\\\"", "\"]]]\""}) {
        SCOPED_TRACE(string);
        const std::string deep = "[" + string + ", " + nestedArrays(kMaxDocumentDepth) + "]";
        EXPECT_EQ(errorCode([&] { parseBoundedText(deep, "invalid-argument"); }), "invalid-argument");
        const std::string deepest = "[" + string + ", " + nestedArrays(kMaxDocumentDepth - 1) + "]";
        EXPECT_EQ(parseBoundedText(deepest, "invalid-argument"), Json::parse(deepest));
    }
    // Faults are the parser's whether or not the text is deep.
    for (const std::string &bad : std::vector<std::string>{"[1,", "{\"a\" 1}", "[1]]", nestedArrays(kMaxDocumentDepth + 1, "x")})
        EXPECT_THROW(parseBoundedText(bad, "invalid-argument"), std::exception) << bad.substr(0, 20);
    EXPECT_THROW(parseBoundedText("[1,", "invalid-argument"), nlohmann::json::parse_error);
}

TEST(JsonText, DataInItsParsedFormIsWhatReadingItsTextGivesBack)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<Json> values{
        Json(int64_t(0)),
        Json(int64_t(7)),
        Json(int64_t(-7)),
        Json(std::numeric_limits<int64_t>::max()),
        Json(std::numeric_limits<int64_t>::min()),
        Json(std::numeric_limits<uint64_t>::max()),
        Json(3.0),
        Json(-0.0),
        Json(0.1),
        Json(std::numeric_limits<double>::quiet_NaN()),
        Json(-infinity),
        Json(nullptr),
        Json(true),
        Json("7"),
        Json::object(),
        Json::array(),
        Json{{"b", int64_t(1)}, {"a", {{"deep", {int64_t(2), -2, 2.5, infinity, Json::array({int64_t(0)})}}}}},
        Json::binary({1, 2, 3}, 4),
    };
    for (const Json &value : values) {
        const Json data{{"field", value}, {"list", {value, value}}};
        Json converted = data;
        toParsedForm(converted);
        EXPECT_EQ(withKinds(converted), withKinds(parseDocumentText(data.dump()))) << data.dump();
    }
}

} // namespace
} // namespace movara::backend

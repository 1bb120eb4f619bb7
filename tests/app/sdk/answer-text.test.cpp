#include "sdk/answer-text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movara::dataconnect {
namespace {

/// Whether both values are of the same JSON kinds throughout (an unsigned 5 and a signed 5 compare equal).
bool sameKinds(const Json &a, const Json &b)
{
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object()) {
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !sameKinds(*x, *y))
                return false;
    } else if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameKinds(a[i], b[i]))
                return false;
    }
    return true;
}

std::string nested(int depth)
{
    return std::string(size_t(depth), '[') + "{\"a\":1}" + std::string(size_t(depth), ']');
}

TEST(AnswerText, ReadsWhatTheGeneralParserReadsAsItReadsIt)
{
    const std::vector<std::string> texts{
        R"({"presets":[{"id":"p1","name":"Squat","isMobility":false,"equipment":["bar"],"attachment":{"width":640.0}}]})",
        R"({"presets":[]})",
        R"( { "a" : [ 1 , -2 , 3.5 , null , true , false , { } , [ ] ] } )",
        "{\"a\":1,\"b\":2,\"a\":{\"c\":3}}",
        // Keys of one length and last letter, repeated or not.
        R"({"ab":1,"cb":2,"ab":3,"db":[4],"cb":{"e":5}})",
        R"(["quote \" backslash \\ slash \/ \b\f\n\r\t"])",
        R"(["\u00e9 \ud83d\udcaa \u0041"])",
        "[\"Liegestütz 💪 €\"]",
        R"([0, -0, 5, -5, 5.0, -0.5, 1e5, 1E+5, 2.5e-3, 18446744073709551615, -9223372036854775808])",
        R"([18446744073709551616, -9223372036854775809, 1e-400, 4.9e-324, 1.7976931348623157e308])",
        R"("top-level text")",
        "42",
        "\xEF\xBB\xBF{\"bom\":true}",
        nested(127),
        nested(200),
        nested(5000),
    };
    for (const std::string &text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        const Json expected = Json::parse(text);
        const Json read = parseAnswerText(text);
        EXPECT_EQ(read, expected);
        EXPECT_TRUE(sameKinds(read, expected)) << read.dump();
        EXPECT_EQ(read.dump(), expected.dump());
    }
}

TEST(AnswerText, FailsWhereAndAsTheGeneralParserFails)
{
    const std::vector<std::string> texts{"",
                                         "   ",
                                         "{",
                                         R"({"a":1,})",
                                         "[1,]",
                                         "[1 2]",
                                         R"({"a" 1})",
                                         R"({1:2})",
                                         "[01]",
                                         "[1.]",
                                         "[.5]",
                                         "[-]",
                                         "[1e]",
                                         "[1e400]",
                                         "[tru]",
                                         "[nul]",
                                         "[\"raw \x01 control\"]",
                                         "[\"bad \xff byte\"]",
                                         "[\"overlong \xc0\xaf\"]",
                                         "[\"surrogate \xed\xa0\x80\"]",
                                         "[\"cut \xe2\x82\"]",
                                         R"(["\x"])",
                                         R"(["\ud83d alone"])",
                                         R"(["\udcaa"])",
                                         "[\"open",
                                         "{} {}",
                                         "[1]]"};
    for (const std::string &text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        std::string expected;
        try {
            (void)Json::parse(text);
        } catch (const Json::exception &e) {
            expected = e.what();
        }
        ASSERT_FALSE(expected.empty());
        try {
            parseAnswerText(text);
            ADD_FAILURE() << "read without failing";
        } catch (const Json::exception &e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

} // namespace
} // namespace movara::dataconnect

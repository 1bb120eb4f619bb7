#include "backend/dataconnect/stored-document-text.h"
#include "backend/json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace movara::backend::dataconnect {
namespace {

TEST(StoredDocumentText, WritesWhatTheParserAndWriterWouldOrLeavesItToThem)
{
    struct Case {
        std::string stored;
        bool direct;
    };
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    const std::vector<Case> cases{
        {R"(["bar","band"])", true},
        {" [ \"bar\" ,\n\t\"band\" ] ", true},
        {R"({"url": "media/1.mp4", "width": 640.0})", true},
        {R"([{"id": "easy", "level": 1, "name": "Easy"}])", true},
        {R"([[ "bar" ], [], {}])", true},
        {R"([true, false, null, "a/b"])", true},
        {"[\"del \x7f\"]", true},
        {R"([0, -5, 123456789012345678, -123456789012345678])", true},
        {R"([1.5e3, 0.1, -2.50, 1E2, 5e-1, 1.7976931348623157e308])", true},
        {"17", true},
        {R"("plain")", true},
        // Spelled otherwise by the writer, or read otherwise by the parser: theirs.
        {"[-0]", false},
        {"[1234567890123456789012]", false},
        {"[18446744073709551615]", false},
        {"[1e400]", false},
        {"[1e-400]", false},
        {R"(["caf\u00e9"])", false},
        {"[\"Liegest\xc3\xbctz\"]", false},
        {R"(["a\"b", "c\\d", "~\u007f"])", false},
        {R"({"a": 1, "a": 2})", false},
        {R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"m":13,"n":14,"o":15,"p":16,"q":17})", false},
        {deep, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        std::string out = "{\"k\":";
        const bool written = appendStoredDocument(out, c.stored);
        EXPECT_EQ(written, c.direct);
        EXPECT_EQ(out, written ? "{\"k\":" + parseDocumentText(c.stored).dump() : std::string("{\"k\":"));
    }
}

TEST(StoredDocumentText, LeavesEveryFaultToTheParser)
{
    for (const std::string stored : {"", " ", "[1,]", "[1 2]", "[\"open", "[01]", "[1.]", "[.5]", "[1e]", "[+1]",
                                     "{\"a\" 1}", "{\"a\":1,}", "{1:2}", "[1] x", "tru", "nul", "[\"tab\there\"]",
                                     "[\"bad \xff\"]", "[\"x\"", "{"}) {
        SCOPED_TRACE(stored);
        std::string out = "before";
        EXPECT_FALSE(appendStoredDocument(out, stored));
        EXPECT_EQ(out, "before");
        EXPECT_ANY_THROW(parseDocumentText(stored).dump());
    }
}

TEST(StoredDocumentText, RealsAreSpelledAsTheJsonWriterSpellsThem)
{
    for (const double real : {0.0, -0.0, 640.0, 0.1, -2.5, 1e21, 1e-7, 123456789.125, 1.7976931348623157e308,
                              5e-324, 2.2250738585072014e-308, 1.0 / 3.0, std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        std::string out = "[";
        appendJsonReal(out, real);
        EXPECT_EQ(out, "[" + Json(real).dump()) << real;
    }
}

} // namespace
} // namespace movara::backend::dataconnect

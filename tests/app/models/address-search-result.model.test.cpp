// The geocoder's answer is untrusted: a hit is taken only whole and checked, and one bad hit spoils the answer.
#include "models/address-search-result.model.h"

#include <gtest/gtest.h>

namespace movara {
namespace {

TEST(AddressSearchAnswer, ReadsTheHitsInOrderUpToTheLimit)
{
    const auto hits = parseAddressSearchAnswer(R"([
        {"display_name": "Alexanderplatz, Berlin", "lat": "52.5219184", "lon": "13.4132147", "type": "square", "place_id": 7},
        {"display_name": "Camden Town, London", "lat": "-0.5", "lon": "-0.1426", "type": null},
        {"display_name": "Somewhere", "lat": "+1", "lon": "180"}
    ])", 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], (AddressSearchResult{"Alexanderplatz, Berlin", 52.5219184, 13.4132147, "square"}));
    EXPECT_EQ(hits[1].latitude, -0.5);
    EXPECT_FALSE(hits[1].type.has_value());
    EXPECT_TRUE(parseAddressSearchAnswer("[]").empty());
}

struct BadAnswer {
    const char *name;
    std::string body;
};

class MalformedAnswer : public testing::TestWithParam<BadAnswer> {};

TEST_P(MalformedAnswer, IsRefusedWhole)
{
    EXPECT_THROW(parseAddressSearchAnswer(GetParam().body), MalformedAddressAnswer);
}

const std::string kGood = R"({"display_name": "Berlin", "lat": "52.5", "lon": "13.4"})";

INSTANTIATE_TEST_SUITE_P(
    , MalformedAnswer,
    testing::Values(BadAnswer{"notJson", "<html>busy</html>"}, BadAnswer{"notAList", R"({"display_name": "Berlin"})"},
                    BadAnswer{"anElementWithoutLat", "[" + kGood + R"(, {"display_name": "x", "lon": "1"}])"},
                    BadAnswer{"aNumberForLat", R"([{"display_name": "x", "lat": 52.5, "lon": "1"}])"},
                    BadAnswer{"aCommaDecimal", R"([{"display_name": "x", "lat": "52,5", "lon": "1"}])"},
                    BadAnswer{"anExponent", R"([{"display_name": "x", "lat": "1e2", "lon": "1"}])"},
                    BadAnswer{"notANumber", R"([{"display_name": "x", "lat": "nan", "lon": "1"}])"},
                    BadAnswer{"latitudeOutOfRange", R"([{"display_name": "x", "lat": "90.5", "lon": "1"}])"},
                    BadAnswer{"longitudeOutOfRange", R"([{"display_name": "x", "lat": "1", "lon": "-181"}])"},
                    BadAnswer{"aNameThatIsNoText", R"([{"display_name": ["x"], "lat": "1", "lon": "1"}])"},
                    BadAnswer{"aTooLongName", R"([{"display_name": ")" + std::string(1001, 'a') + R"(", "lat": "1", "lon": "1"}])"},
                    BadAnswer{"aTypeThatIsNoText", R"([{"display_name": "x", "lat": "1", "lon": "1", "type": 3}])"},
                    BadAnswer{"anElementThatIsNoObject", "[" + kGood + ", 5]"},
                    // Every hit is checked, also one past the five that are kept.
                    BadAnswer{"aBadSixthHit", "[" + kGood + "," + kGood + "," + kGood + "," + kGood + "," + kGood +
                                                  R"(, {"display_name": "x"}])"},
                    BadAnswer{"tooManyHits", [] {
                                  std::string body = "[" + kGood;
                                  for (int i = 0; i < 50; ++i)
                                      body += "," + kGood;
                                  return body + "]";
                              }()},
                    BadAnswer{"tooLarge", "[" + std::string(AddressSearchResult::kMaxAnswerBytes, ' ') + "]"}),
    [](const testing::TestParamInfo<BadAnswer> &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara

#include "models/adaptive-color.model.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {
constexpr Argb kBlack = 0xFF000000;
constexpr Argb kWhite = 0xFFFFFFFF;
} // namespace

TEST(AdaptiveColor, ReadsEitherVariantForBoth)
{
    struct Case {
        const char *json;
        Argb dark;
        Argb light;
    };
    const Case cases[] = {
        {R"({"dark":"4278190080"})", kBlack, kBlack},
        {R"({"light":"4294967295"})", kWhite, kWhite},
        {R"({"dark":"4278190080","light":null})", kBlack, kBlack},
        {R"({"dark":"4278190080","light":"4294967295"})", kBlack, kWhite},
        {R"({"dark":"0xFF000000","light":"0xffffffff"})", kBlack, kWhite},
        {R"({"dark":"-1","light":"0"})", kWhite, 0},
        {R"({"dark":"4311810305"})", 0x01010101, 0x01010101},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto color = AdaptiveColor::fromJson(Json::parse(c.json));
        EXPECT_EQ(color.dark(), c.dark);
        EXPECT_EQ(color.light(), c.light);
    }
}

TEST(AdaptiveColor, FailsWithoutAVariantOrOnAMalformedOne)
{
    for (const char *json : {"{}", R"({"dark":null,"light":null})"}) {
        SCOPED_TRACE(json);
        try {
            AdaptiveColor::fromJson(Json::parse(json));
            ADD_FAILURE() << "no failure";
        } catch (const ColorFormatError &e) {
            EXPECT_STREQ(e.what(), "AdaptiveColor must have at least one color");
        }
    }
    EXPECT_THROW(AdaptiveColor::fromJson(Json::parse(R"({"dark":4278190080})")), JsonTypeError);
    for (const char *json : {R"({"light":"white"})", R"({"dark":""})", R"({"dark":"12 "})", R"({"dark":"0x"})",
                             R"({"dark":"1.5"})", R"({"dark":"99999999999999999999"})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(AdaptiveColor::fromJson(Json::parse(json)), ColorFormatError);
    }
    EXPECT_THROW(AdaptiveColor::fromJson(Json::array()), JsonTypeError);
}

TEST(AdaptiveColor, WritesBothVariantsDarkFirstAsUnsignedDecimals)
{
    const auto color = AdaptiveColor::fromJson(Json::parse(R"({"light":"-1","dark":"0x80FF4081"})"));
    EXPECT_EQ(color.toJson().dump(), R"({"dark":"2164211841","light":"4294967295"})");
    EXPECT_EQ(AdaptiveColor::fromJson(color.toJson()), color);
    EXPECT_EQ(colorToString(kBlack), "4278190080");
    EXPECT_EQ(colorToString(0), "0");
}

TEST(AdaptiveColor, ResolvesTheVariantOfTheBrightnessShown)
{
    const AdaptiveColor color(kBlack, kWhite);
    EXPECT_EQ(color.getColor(Brightness::dark), kBlack);
    EXPECT_EQ(color.getColor(Brightness::light), kWhite);
}

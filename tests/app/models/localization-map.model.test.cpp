#include "models/localization-map.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(LocalizationMap, ValueIsTheCurrentLanguagesTextWithoutFallback)
{
    test::FakeModelServices services;
    const auto map = LocalizationMap::fromJson(Json::parse(R"({"en": "Push-up", "de": "Liegestütz", "fr": ""})"));
    struct Case {
        std::optional<std::string> language;
        std::optional<std::string> value;
        std::optional<std::string> recordText;
    };
    const Case cases[] = {
        {"de", "Liegestütz", "Liegestütz"},
        {"fr", "", ""},
        {"it", std::nullopt, "plain"},
        {std::nullopt, std::nullopt, "plain"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.value_or("none"));
        services.language = c.language;
        EXPECT_EQ(map.value(), c.value);
        EXPECT_EQ(localizedText(map, std::string("plain")), c.recordText);
    }
    EXPECT_EQ(localizedText(std::nullopt, std::string("plain")), "plain");
}

TEST(LocalizationMap, SetValueReplacesOnlyAnExistingLanguage)
{
    test::FakeModelServices services;
    LocalizationMap map(LocalizationMap::Entries{{"en", "A"}});
    services.language = "fr";
    map.setValue("B");
    EXPECT_EQ(map.toJson(), Json::parse(R"({"en": "A"})"));
    services.language = "en";
    map.setValue("B");
    EXPECT_EQ(map.toJson(), Json::parse(R"({"en": "B"})"));
}

TEST(LocalizationMap, ReadsValuesAsTextsKeepsOrderAndNeverFails)
{
    test::FakeModelServices services;
    const auto map = LocalizationMap::fromJson(Json::parse(R"({"fr": 5, "en": 2.5, "de": null, "it": true})"));
    EXPECT_EQ(map.toJson().dump(), R"({"fr":"5","en":"2.5","de":"null","it":"true"})");
    EXPECT_TRUE(services.severes.empty());

    const auto fromList = LocalizationMap::fromJson(Json::array({"en"}));
    EXPECT_TRUE(fromList.empty());
    ASSERT_EQ(services.severes.size(), 1u);
    EXPECT_EQ(services.severes[0], "Error creating LocalizationMap from json");
    EXPECT_EQ(LocalizationMap().toJson().dump(), "{}");
}

TEST(LocalizationMap, ActsAsAMapOverItsEntries)
{
    LocalizationMap map;
    map.set("en", "A");
    map.set("de", "B");
    map.set("en", "C");
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(map.get("en"), "C");
    EXPECT_EQ(map.remove("en"), "C");
    EXPECT_EQ(map.remove("en"), std::nullopt);
    EXPECT_FALSE(map.contains("en"));
    EXPECT_TRUE(map.contains("de"));
}

#include "models/ability-definition.model.h"
#include "models/equipment-category.model.h"
#include "models/equipment-selection-config.model.h"
#include "models/workout-categories-config.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(CatalogueRecords, ReadAndWriteBackTheirKeysInOrder)
{
    expectRoundTrip<AbilityDefinition>(R"({"id":"a1","name":"Vertical pull","description":"d","organizationId":"o",
        "createdAt":1700000000000,"updatedAt":1700000000001,"createdBy":"u"})");
    expectRoundTrip<AbilityDefinition>("{}");
    expectRoundTrip<EquipmentSelectionConfig>(R"({"categories":[{"title":{"de":"Stangen","en":"Bars"},
        "questionnaireCategory":"bars","equipment":["Pull-up bar"],"optionalEquipment":["Dip bars"],
        "subtitles":[null,"for dips"]}]})");
    expectRoundTrip<EquipmentSelectionConfig>("{}");
    expectRoundTrip<WorkoutCategoriesConfig>(R"({"superCategories":[{"id":1,"name":"Strength","categories":[
        {"id":3,"name":"Upper body","tileImage":"https://x/t.png","routineIds":["r1","r2"]},{}]}]})");
}

TEST(CatalogueRecords, NumbersAreTruncatedAndDefaultsFilledWhereTheRecordsSaySo)
{
    const auto ability = AbilityDefinition::fromJson(Json::parse(R"({"createdAt":12.9,"updatedAt":-3.5})"));
    EXPECT_EQ(ability.createdAt, 12);
    EXPECT_EQ(ability.updatedAt, -3);

    const auto config = WorkoutCategoriesConfig::fromJson(
        Json::parse(R"({"superCategories":[{"id":2.0,"categories":[{"id":3.0,"routineIds":null}]}]})"));
    EXPECT_EQ(config.superCategories->at(0).id, 2);
    EXPECT_EQ(config.superCategories->at(0).categories->at(0).id, 3);
    EXPECT_EQ(config.superCategories->at(0).categories->at(0).toJson().dump(), R"({"id":3})");

    // Without equipment lists an entry reads and writes both as empty lists.
    const auto entry = EquipmentCategoryDoc::fromJson(Json::parse(R"({"equipment":null})"));
    EXPECT_TRUE(entry.equipment.empty());
    EXPECT_TRUE(entry.optionalEquipment.empty());
    EXPECT_EQ(entry.toJson().dump(), R"({"equipment":[],"optionalEquipment":[]})");
}

TEST(CatalogueRecords, WrongTypesFailTheWholeRead)
{
    expectReadFails<AbilityDefinition>(R"({"name":5})");
    expectReadFails<AbilityDefinition>(R"({"createdAt":"yesterday"})");
    expectReadFails<EquipmentSelectionConfig>(R"({"categories":[{"title":{"de":3}}]})");
    expectReadFails<EquipmentSelectionConfig>(R"({"categories":[{"equipment":["bar",2]}]})");
    expectReadFails<EquipmentSelectionConfig>(R"({"categories":[{"subtitles":[true]}]})");
    expectReadFails<EquipmentSelectionConfig>(R"({"categories":["bars"]})");
    expectReadFails<WorkoutCategoriesConfig>(R"({"superCategories":[{"categories":[{"id":"3"}]}]})");
    expectReadFails<WorkoutCategoriesConfig>(R"({"superCategories":{"id":1}})");
}

TEST(EquipmentCategoryDoc, TitleForFallsBackToGermanOnly)
{
    struct Case {
        const char *title;
        const char *language;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {R"({"de":"Stangen","en":"Bars"})", "fr", "Stangen"},
        {R"({"de":"Stangen","en":"Bars"})", "en", "Bars"},
        {R"({"de":"Stangen","en":"Bars"})", "de", "Stangen"},
        {R"({"en":"Bars"})", "fr", std::nullopt},
        {R"({})", "en", std::nullopt},
        {"null", "en", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + " in " + c.language);
        const auto doc = EquipmentCategoryDoc::fromJson(Json{{"title", Json::parse(c.title)}});
        EXPECT_EQ(doc.titleFor(c.language), c.expected);
    }
}

TEST(EquipmentCategory, ResolvesAnEntryInTheCurrentLanguage)
{
    test::FakeModelServices services;
    services.language = "en";
    const auto doc = EquipmentCategoryDoc::fromJson(Json::parse(R"({"title":{"de":"Gewichte","en":"Weights"},
        "questionnaireCategory":"weights","equipment":["Dumbbells","Kettlebell"],"subtitles":["pair",null]})"));
    const auto category = EquipmentCategory::fromDoc(doc);
    EXPECT_EQ(category.title, "Weights");
    EXPECT_EQ(category.equipment, (std::vector<std::string>{"Dumbbells", "Kettlebell"}));
    EXPECT_TRUE(category.optionalEquipment.empty());
    EXPECT_EQ(category.subtitles, (std::vector<std::optional<std::string>>{"pair", std::nullopt}));
    EXPECT_EQ(category.questionnaireCategory, "weights");
    services.language = "fr";
    EXPECT_EQ(EquipmentCategory::fromDoc(doc).title, "Gewichte");
    services.language = std::nullopt;
    EXPECT_EQ(EquipmentCategory::fromDoc(doc).title, "Gewichte");
}

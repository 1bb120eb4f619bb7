// The picker over the remotely configured equipment: placeholders while the first load runs, the error view
// once nothing came, Retry reading again, the held categories at once for a later picker, and the order that
// the questionnaire's category tags give.
#include "blocs/equipment-config.state.h"
#include "blocs/product-catalog.state.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/equipment-selection-page/dynamic-equipment-selection.view-model.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/dynamic-equipment-selection.page.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/scripted-config-document.h"

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// Answers the latest read of a document; none is "not there", as with no network.
void answerLatestRead(test_support::ScriptedConfigDocument &document, std::optional<Json> data)
{
    document.answer(document.reads.size() - 1, std::move(data));
}

Json configCategory(const char *title, std::optional<const char *> tag, Json equipment = Json::array({"Dumbbells"}))
{
    Json doc = {{"title", {{"en", title}}}, {"equipment", std::move(equipment)}};
    if (tag)
        doc["questionnaireCategory"] = *tag;
    return doc;
}

class DynamicEquipmentSelectionTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::ScriptedConfigDocument configDocument;
    test_support::ScriptedConfigDocument catalogueDocument;
    EquipmentConfigState::Instance::Scope config{std::make_unique<EquipmentConfigState>(configDocument.read())};
    ProductCatalogState::Instance::Scope catalogue{std::make_unique<ProductCatalogState>(catalogueDocument.read())};

    void SetUp() override { english.fakes.language = "en"; }
    void TearDown() override { drainEvents(); }

    static QStringList titles(const DynamicEquipmentSelectionViewModel &picker)
    {
        QStringList shown;
        for (const QVariant &card : picker.categories())
            shown.append(card.toMap()["title"].toString());
        return shown;
    }
};

TEST_F(DynamicEquipmentSelectionTest, PlaceholdersThenTheErrorAndRetryShowsTheCategories)
{
    DynamicEquipmentSelectionViewModel picker({});
    EXPECT_TRUE(picker.showPlaceholders());
    EXPECT_EQ(picker.placeholders().size(), 3);
    EXPECT_FALSE(picker.showError());

    answerLatestRead(configDocument, std::nullopt);
    EXPECT_TRUE(picker.showPlaceholders()) << "the catalogue is still loading";
    answerLatestRead(catalogueDocument, std::nullopt);
    EXPECT_FALSE(picker.showPlaceholders());
    EXPECT_TRUE(picker.showError());
    EXPECT_TRUE(picker.categories().isEmpty());

    picker.retry();
    ASSERT_EQ(configDocument.reads.size(), 2u) << "Retry reads again";
    EXPECT_TRUE(picker.showPlaceholders());
    answerLatestRead(configDocument, Json{{"categories", Json::array({configCategory("Weights", std::nullopt)})}});
    answerLatestRead(catalogueDocument, std::nullopt);
    EXPECT_FALSE(picker.showError());
    EXPECT_EQ(titles(picker), QStringList{"Weights"});

    // A later picker shows the held categories at once, without placeholders and without reading.
    DynamicEquipmentSelectionViewModel later({});
    EXPECT_FALSE(later.showPlaceholders());
    EXPECT_EQ(titles(later), QStringList{"Weights"});
    EXPECT_EQ(configDocument.reads.size(), 2u);
}

TEST_F(DynamicEquipmentSelectionTest, ADocumentWithoutCategoriesShowsTheError)
{
    DynamicEquipmentSelectionViewModel picker({});
    answerLatestRead(configDocument, Json{{"categories", Json::array()}});
    answerLatestRead(catalogueDocument, std::nullopt);
    EXPECT_TRUE(picker.showError());
}

TEST_F(DynamicEquipmentSelectionTest, TapsReachTheOwnerAndTicksFollowItsSelection)
{
    std::vector<std::string> selection;
    DynamicEquipmentSelectionViewModel picker({.selection = [&selection] { return selection; },
                                               .onEquipmentChanged = [&selection](const std::string &name) {
                                                   selection.push_back(name);
                                               }});
    Json optional = configCategory("Weights", std::nullopt, Json::array({"Dumbbells", "Barbells"}));
    optional["optionalEquipment"] = Json::array({"Kettlebells"});
    optional["subtitles"] = Json::array({"light"});
    answerLatestRead(configDocument, Json{{"categories", Json::array({optional})}});
    answerLatestRead(catalogueDocument, std::nullopt);

    picker.onEquipmentChanged("Barbells");
    EXPECT_EQ(selection, std::vector<std::string>{"Barbells"});
    const QVariantMap card = picker.categories()[0].toMap();
    const QVariantList items = card["items"].toList();
    EXPECT_FALSE(items[0].toMap()["selected"].toBool());
    EXPECT_TRUE(items[1].toMap()["selected"].toBool());
    EXPECT_EQ(items[0].toMap()["subtitle"].toString(), "light");
    EXPECT_EQ(items[1].toMap()["subtitle"].toString(), "") << "the subtitles are shorter than the list";
    EXPECT_EQ(card["showMore"].toString(), "Show more (1)");
}

TEST_F(DynamicEquipmentSelectionTest, TheQuestionPageTogglesTheAnswerListAndPutsTheTaggedCategoriesFirst)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"equipmentCategories":["home"]})"));
    DynamicEquipmentSelectionPageState page;
    page.setQuestionnaire(&answers);
    EXPECT_EQ(answers.answers().at("equipment"), Json::parse(R"({"equipment":[]})")) << "written when missing";
    EXPECT_EQ(page.title(), "What Equipment do you have available?");
    answerLatestRead(configDocument, Json{{"categories", Json::array({configCategory("Gym", "gym"), configCategory("Home", "home")})}});
    answerLatestRead(catalogueDocument, std::nullopt);
    ASSERT_NE(page.picker(), nullptr);
    EXPECT_EQ(titles(*page.picker()), (QStringList{"Home", "Gym"}));

    page.picker()->onEquipmentChanged("Dumbbells");
    page.picker()->onEquipmentChanged("Bands");
    page.picker()->onEquipmentChanged("Dumbbells");
    EXPECT_EQ(answers.answers().at("equipment").at("equipment"), Json::array({"Bands"}));
}

struct CategoryOrderCase {
    const char *name;
    std::optional<std::vector<std::string>> tags;
    std::vector<std::string> expected;
};

class EquipmentCategoryOrder : public testing::TestWithParam<CategoryOrderCase> {};

TEST_P(EquipmentCategoryOrder, RanksByMembershipAndKeepsTheConfiguredOrderWithin)
{
    const auto make = [](const char *title, std::optional<std::string> tag) {
        EquipmentCategory category;
        category.title = title;
        category.questionnaireCategory = std::move(tag);
        return category;
    };
    const std::vector<EquipmentCategory> configured = {make("A", "gym"), make("B", std::nullopt), make("C", "home"),
                                                       make("D", std::nullopt), make("E", "park")};
    std::vector<std::string> order;
    for (const EquipmentCategory &category : orderedEquipmentCategories(configured, GetParam().tags))
        order.push_back(*category.title);
    EXPECT_EQ(order, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , EquipmentCategoryOrder,
    testing::Values(CategoryOrderCase{"NoTags", std::nullopt, {"A", "B", "C", "D", "E"}},
                    CategoryOrderCase{"EmptyTags", std::vector<std::string>{}, {"A", "B", "C", "D", "E"}},
                    CategoryOrderCase{"TheThirdFirst", std::vector<std::string>{"home"}, {"C", "B", "D", "A", "E"}},
                    // Only membership counts, not the position among the tags.
                    CategoryOrderCase{"TwoTags", std::vector<std::string>{"park", "home"}, {"C", "E", "B", "D", "A"}}),
    [](const testing::TestParamInfo<CategoryOrderCase> &info) { return info.param.name; });

} // namespace

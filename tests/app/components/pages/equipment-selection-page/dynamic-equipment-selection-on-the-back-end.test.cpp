// The remotely configured equipment picker reading "Configs/equipment-selection" from the embedded back end:
// with no document the placeholders give way to the error view, Retry after the document is stored shows
// its categories in the questionnaire's tag order, and a later picker shows them at once without reading.
#include "app/blocs/signed-in-fixture.h"

#include "blocs/equipment-config.state.h"
#include "blocs/product-catalog.state.h"
#include "components/pages/equipment-selection-page/dynamic-equipment-selection.view-model.h"
#include "models/services/current-language.h"

namespace movara {
namespace {

using movara::test_support::waitUntil;

class DynamicPickerEnglish : public ICurrentLanguage {
public:
    std::optional<std::string> languageCode() const override { return "en"; }
};

class DynamicEquipmentSelectionOnTheBackEnd : public movara::test_support::SignedInTest {
protected:
    DynamicPickerEnglish english;
    std::unique_ptr<ModelServicesScope> language;
    // The holders read the documents through the App's document client, as they do in the App.
    std::unique_ptr<EquipmentConfigState::Instance::Scope> config;
    std::unique_ptr<ProductCatalogState::Instance::Scope> catalogue;

    void SetUp() override
    {
        SignedInTest::SetUp();
        ModelServices withLanguage = modelServices();
        withLanguage.language = &english;
        language = std::make_unique<ModelServicesScope>(withLanguage);
        config = std::make_unique<EquipmentConfigState::Instance::Scope>(std::make_unique<EquipmentConfigState>());
        catalogue = std::make_unique<ProductCatalogState::Instance::Scope>(std::make_unique<ProductCatalogState>());
        signUpAccount("mia@example.com");
    }

    void TearDown() override
    {
        catalogue.reset();
        config.reset();
        language.reset();
        SignedInTest::TearDown();
    }

    static QStringList titles(const DynamicEquipmentSelectionViewModel &picker)
    {
        QStringList shown;
        for (const QVariant &card : picker.categories())
            shown.append(card.toMap()["title"].toString());
        return shown;
    }

    static QStringList names(const QVariantMap &card, const char *list)
    {
        QStringList shown;
        for (const QVariant &item : card[list].toList())
            shown.append(item.toMap()["name"].toString());
        return shown;
    }
};

TEST_F(DynamicEquipmentSelectionOnTheBackEnd, ReadsTheStoredDocumentAfterRetryAndHoldsItForTheNextPicker)
{
    std::vector<std::string> selection = {"Kettlebells"};
    DynamicEquipmentSelectionViewModel picker({.selection = [&selection] { return selection; },
                                               .onEquipmentChanged = {},
                                               .equipmentCategories = std::vector<std::string>{"home"}});
    EXPECT_TRUE(picker.showPlaceholders());
    ASSERT_TRUE(waitUntil([&] { return !picker.showPlaceholders(); }));
    EXPECT_TRUE(picker.showError()) << "the back end holds no such document";
    EXPECT_TRUE(picker.categories().isEmpty());

    serverSet("Configs/equipment-selection",
              {{"categories",
                {{{"title", {{"de", "Fitnessstudio"}, {"en", "Gym"}}},
                  {"questionnaireCategory", "gym"},
                  {"equipment", {"Barbells", "Weight Plates"}}},
                 {{"title", {{"de", "Zuhause"}, {"en", "Home"}}},
                  {"questionnaireCategory", "home"},
                  {"equipment", {"Dumbbells"}},
                  {"optionalEquipment", {"Kettlebells"}}}}}});
    picker.retry();
    EXPECT_TRUE(picker.showPlaceholders()) << "while the document is read again";
    ASSERT_TRUE(waitUntil([&] { return !picker.showPlaceholders(); }));
    EXPECT_FALSE(picker.showError());
    EXPECT_EQ(titles(picker), (QStringList{"Home", "Gym"})) << "the tagged category first";
    const QVariantMap home = picker.categories()[0].toMap();
    EXPECT_EQ(names(home, "items"), QStringList{"Dumbbells"});
    EXPECT_EQ(names(home, "moreItems"), QStringList{"Kettlebells"});
    EXPECT_TRUE(home["moreItems"].toList()[0].toMap()["selected"].toBool());

    // A later picker finds the document held by the process: no placeholders, and the same categories.
    DynamicEquipmentSelectionViewModel later({});
    EXPECT_FALSE(later.showPlaceholders());
    EXPECT_EQ(titles(later), (QStringList{"Gym", "Home"})) << "without tags the stored order";
}

} // namespace
} // namespace movara

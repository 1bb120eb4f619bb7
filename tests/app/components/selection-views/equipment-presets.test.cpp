#include "components/selection-views/edit-equipment-preset-page.view-model.h"
#include "components/selection-views/equipment-preset-selection.view-model.h"

#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

class EquipmentPresetList : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    std::shared_ptr<Json> presets = std::make_shared<Json>(Json::array(
        {Json{{"name", "Gym"}, {"equipments", Json::array({"Dumbbells"})}},
         Json{{"name", "Home"}, {"equipments", Json::array({"Bands", "Dumbbells", "Pull Up Bar"})}},
         Json{{"name", "Empty"}}}));
    std::vector<Json> picked;
    std::shared_ptr<QPromise<bool>> question;
    QString asked;
    std::shared_ptr<QPromise<std::optional<Json>>> editing;
    bool editingDefault = false;

    std::unique_ptr<EquipmentPresetSelectionViewModel> open(std::optional<std::string> selected = "Home")
    {
        EquipmentPresetSelectionViewModel::Options options;
        options.selectedPreset = std::move(selected);
        options.onPresetSelected = [this](const Json &preset) { picked.push_back(preset); };
        EquipmentPresetSelectionViewModel::Services services;
        services.confirm = [this](const QString &title, const QString &description) {
            asked = title + " / " + description;
            question = std::make_shared<QPromise<bool>>();
            question->start();
            return question->future();
        };
        services.openEditor = [this](const Json &, bool isDefault, bool) {
            editingDefault = isDefault;
            editing = std::make_shared<QPromise<std::optional<Json>>>();
            editing->start();
            return editing->future();
        };
        return std::make_unique<EquipmentPresetSelectionViewModel>(presets, std::move(options), std::move(services));
    }
};

TEST_F(EquipmentPresetList, BuiltInPresetsAreKnownByTheirNameAlone)
{
    auto list = open();
    const QVariantList items = list->items();
    ASSERT_EQ(items.size(), 3);
    const QVariantMap gym = items[0].toMap();
    EXPECT_EQ(gym["name"].toString(), "Gym");
    EXPECT_EQ(gym["subtitle"].toString(), "Gym machines, Cable Machines, Dumbbells, Barbells, etc.");
    EXPECT_EQ(gym["icon"].toString(), "fitness_center");
    EXPECT_FALSE(gym["canDelete"].toBool()) << "a preset named Gym is the built-in one";
    const QVariantMap home = items[1].toMap();
    EXPECT_EQ(home["subtitle"].toString(), "3 equipment selected");
    EXPECT_EQ(home["icon"].toString(), "settings");
    EXPECT_TRUE(home["selected"].toBool());
    EXPECT_TRUE(home["canDelete"].toBool());
    EXPECT_EQ(items[2].toMap()["subtitle"].toString(), "0 equipment selected");
    EXPECT_EQ(equipmentpresets::presetDisplayName("No Equipment"), "Zero Equipment");
    EXPECT_EQ(equipmentpresets::presetDisplayName(std::nullopt), "");
}

TEST_F(EquipmentPresetList, DeletingAsksAndACancelLeavesTheList)
{
    auto list = open();
    list->remove(0);
    EXPECT_FALSE(question) << "built-in presets are never deleted";
    list->remove(1);
    ASSERT_TRUE(question);
    EXPECT_EQ(asked, "Delete Preset / Are you sure you want to delete \"Home\"?");
    question->addResult(false);
    question->finish();
    drainEvents();
    EXPECT_EQ(presets->size(), 3u);
    list->remove(1);
    question->addResult(true);
    question->finish();
    drainEvents();
    EXPECT_EQ(presets->size(), 2u);
    EXPECT_TRUE(picked.empty()) << "the owner is not told";
}

TEST_F(EquipmentPresetList, EditingTheSelectedPresetHandsTheNewMapToTheOwner)
{
    auto list = open();
    list->edit(2);
    editing->addResult(Json{{"name", "Renamed"}, {"equipments", Json::array()}});
    editing->finish();
    drainEvents();
    EXPECT_EQ((*presets)[2]["name"], "Renamed");
    EXPECT_TRUE(picked.empty()) << "an unselected preset stays unselected";

    list->edit(1);
    EXPECT_FALSE(editingDefault);
    editing->addResult(Json{{"name", "Home 2"}, {"equipments", Json::array({"Bands"})}});
    editing->finish();
    drainEvents();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]["name"], "Home 2");

    list->addCustomPreset();
    editing->addResult(std::nullopt);
    editing->finish();
    drainEvents();
    EXPECT_EQ(presets->size(), 3u) << "going back adds nothing";
}

class EquipmentPresetEditor : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    std::vector<std::optional<Json>> closed;
    std::vector<QString> snackbars;

    std::unique_ptr<EditEquipmentPresetPageViewModel> open(Json preset, bool isDefault, bool isNew)
    {
        EditEquipmentPresetPageViewModel::Services services;
        services.close = [this](std::optional<Json> saved) { closed.push_back(std::move(saved)); };
        services.showSnackbar = [this](const QString &message) { snackbars.push_back(message); };
        return std::make_unique<EditEquipmentPresetPageViewModel>(std::move(preset), isDefault, isNew,
                                                                  std::vector<EquipmentCategory>{}, std::move(services));
    }
};

TEST_F(EquipmentPresetEditor, ABlankCustomNameIsRefused)
{
    auto page = open(Json{{"name", ""}, {"equipments", Json::array()}}, false, true);
    EXPECT_EQ(page->title(), "New Preset");
    page->setName("   ");
    page->save();
    EXPECT_TRUE(closed.empty());
    ASSERT_EQ(snackbars.size(), 1u);
    EXPECT_EQ(snackbars[0], "Please enter a name for your preset");
    page->setName("  Work Gym ");
    page->toggleEquipment("Bands");
    page->save();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(*closed[0], (Json{{"name", "Work Gym"}, {"equipments", Json::array({"Bands"})}}));
}

struct ResetCase {
    const char *name;
    std::vector<std::string> expected;
};

class EquipmentPresetReset : public EquipmentPresetEditor, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(EquipmentPresetReset, RestoresTheBuiltInList)
{
    auto page = open(Json{{"name", GetParam().name}, {"equipments", Json::array({"Dumbbells", "Bands"})}}, true, false);
    EXPECT_EQ(page->title(), "Edit Preset");
    page->setName("Ignored");
    page->resetToDefault();
    EXPECT_EQ(page->working(), GetParam().expected);
    page->save();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ((*closed[0])["name"], GetParam().name) << "a built-in preset keeps its name";
}

INSTANTIATE_TEST_SUITE_P(, EquipmentPresetReset,
                         ::testing::Values(ResetCase{"No Equipment", {}}, ResetCase{"Gymnastic Rings", {"Gymnastic Rings"}}));

TEST(EquipmentPresetDefaults, TheBuiltInListsNestAndHaveTheirSizes)
{
    EXPECT_EQ(equipmentpresets::defaultEquipmentOf("Calisthenics Equipment").size(), 10u);
    EXPECT_EQ(equipmentpresets::defaultEquipmentOf("Garage Gym").size(), 21u);
    EXPECT_EQ(equipmentpresets::defaultEquipmentOf("Gym").size(), 50u);
    EXPECT_TRUE(equipmentpresets::defaultEquipmentOf("gym").empty()) << "names compare case-sensitively";
}

} // namespace

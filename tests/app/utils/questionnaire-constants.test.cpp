// The default answers, the equipment tables and the editions' equipment orders.
#include "utils/questionnaire/equipment-config.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace movara;

namespace {

using EquipmentNameList = std::vector<std::string>;

TEST(StartingQuestionnaire, EveryStartGetsUntouchedDefaults)
{
    Json first = questionnaire::startingQuestionnaire();
    const Json untouched = first;
    // A run edits its answers in place, as a flow does.
    first["priorities"]["goals"].push_back("Build Muscle");
    first["meta"]["age"] = 34;
    first["equipment"]["equipment"].push_back("Dumbbells");
    first.erase("schedule");

    const Json second = questionnaire::startingQuestionnaire();
    EXPECT_EQ(second, untouched);
    EXPECT_EQ(questionnaire::startingQuestionnaire(), second);
    EXPECT_NE(second, first);
}

TEST(StartingQuestionnaire, DefaultsReadAsNothingAnswered)
{
    Json defaults = questionnaire::startingQuestionnaire();
    EquipmentNameList keys;
    for (const auto &[key, value] : defaults.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (EquipmentNameList{"isAdjustable", "meta", "muscleGroupPriorityRatio", "priorities", "skillStatus",
                                       "experience", "exercisePreferences", "schedule", "equipment",
                                       "mobilityMuscleGroupPriorities"}));
    EXPECT_TRUE(defaults["muscleGroupPriorityRatio"]["chest"].is_number_float());
    EXPECT_EQ(defaults["priorities"]["musclePriorities"].size(), 18u);
    EXPECT_EQ(defaults["schedule"]["duration"], 3);

    EXPECT_EQ(questionnaire::getWorkoutFrequency(defaults), 0);
    EXPECT_EQ(questionnaire::getWorkoutDurationInt(defaults), std::nullopt) << "a step is stored, but not chosen";
    EXPECT_TRUE(questionnaire::getPriorities(defaults).empty());
    EXPECT_TRUE(questionnaire::getSelectedSkills(defaults).empty());
    EXPECT_EQ(questionnaire::getEquipment(defaults), EquipmentNameList{});
    EXPECT_EQ(questionnaire::getSelectedEquipmentPreset(defaults), 4);
    EXPECT_EQ(defaults, questionnaire::startingQuestionnaire()) << "the readers changed nothing";
}

TEST(EquipmentTables, ExpansionFollowsRowsOnceEach)
{
    EXPECT_EQ(questionnaire::expandEquipment({"Crossover Cable"}),
              (EquipmentNameList{"Crossover Cable", "Parallel Cable Tower Adjustable", "Adjustable Cable Tower",
                                 "Bottom Cable", "Top Cable"}));
    EXPECT_EQ(questionnaire::expandEquipment({"Pull Up Bar"}),
              (EquipmentNameList{"Pull Up Bar", "Pull Up Bar or Gymnastic Rings"}));
    EXPECT_EQ(questionnaire::expandEquipment({"Gymnastic Rings"}),
              (EquipmentNameList{"Gymnastic Rings", "Pull Up Bar or Gymnastic Rings", "Low Pull Up Bar or Gymnastic Rings"}));
    EXPECT_EQ(questionnaire::expandEquipment({"Light Bands", "Dumbbells", "Kettlebells"}),
              (EquipmentNameList{"Light Bands", "Dumbbells", "Dumbbells or Kettlebells", "Kettlebells",
                                 "Weight Plates or Kettlebells"}));
    // A machine stands for its stations, and those for theirs.
    const EquipmentNameList machine = questionnaire::expandEquipment({questionnaire::allInOneMachines()[26]});
    EXPECT_EQ(machine, (EquipmentNameList{questionnaire::allInOneMachines()[26], "Dip Bar", "Pull Up Bar",
                                          "Pull Up Bar or Gymnastic Rings"}));
}

TEST(EquipmentTables, PartnerMachinesAreNamedAlikeInEveryTable)
{
    const EquipmentNameList &allInOne = questionnaire::allInOneMachines();
    const EquipmentNameList &catalogue = questionnaire::catalogueMachines();
    ASSERT_EQ(allInOne.size(), 27u);
    ASSERT_EQ(catalogue.size(), 29u);
    EXPECT_EQ(allInOne[16], "ALL-IN-ONE MACHINE 1") << "model 17 is model 1's name in capitals";
    EXPECT_EQ(std::set<std::string>(allInOne.begin(), allInOne.end()).size(), 27u);

    const questionnaire::EquipmentRows &rows = questionnaire::combinationEquipmentValues();
    EXPECT_EQ(rows.size(), 11u + 25u + 29u);
    std::set<std::string> withRow;
    for (const auto &[name, provides] : rows)
        withRow.insert(name);
    EXPECT_EQ(withRow.size(), rows.size()) << "one row per name";
    for (size_t model = 1; model <= 27; ++model)
        EXPECT_EQ(withRow.count(allInOne[model - 1]), model == 11 || model == 17 ? 0u : 1u) << "all-in-one model " << model;
    for (const std::string &name : catalogue)
        EXPECT_EQ(withRow.count(name), 1u) << name;
    for (const std::string &name : questionnaire::strengthStations())
        EXPECT_TRUE(withRow.count(name)) << name;

    EXPECT_EQ(questionnaire::combinationEquipmentOf(catalogue[25]),
              (EquipmentNameList{catalogue[25], questionnaire::modularRackBaseUnit(), questionnaire::modularRackLegModule(),
                                 "Pull Up Bar"}));
    EXPECT_EQ(questionnaire::combinationEquipmentOf(catalogue[28]),
              (EquipmentNameList{catalogue[28], questionnaire::modularRackBaseUnit()}));
    EXPECT_EQ(questionnaire::combinationEquipmentOf(catalogue[8]).back(), "Back Extension Bench");
    EXPECT_EQ(questionnaire::combinationEquipmentOf("Light Bands"), EquipmentNameList{"Light Bands"});
}

TEST(EquipmentTables, PicturesExistForTheListedNamesOnly)
{
    const auto &pictures = questionnaire::equipmentAssetMap();
    EXPECT_EQ(pictures.size(), 111u);
    EXPECT_EQ(questionnaire::equipmentAsset("Light Bands"), std::nullopt);
    EXPECT_EQ(questionnaire::equipmentAsset("Dumbbells"), "assets/images/equipment/dumbbell.webp");
    const EquipmentNameList &catalogue = questionnaire::catalogueMachines();
    EXPECT_EQ(questionnaire::equipmentAsset(catalogue[20]), questionnaire::equipmentAsset(catalogue[0]));
    EXPECT_NE(questionnaire::equipmentAsset(catalogue[1]), questionnaire::equipmentAsset(catalogue[0]));
    EXPECT_EQ(questionnaire::equipmentAsset(catalogue[26]), std::nullopt);
    for (const std::string &name : questionnaire::allInOneMachines())
        EXPECT_TRUE(questionnaire::equipmentAsset(name)) << name;
}

TEST(EquipmentTables, EveryNameHasADrawingTheAppShips)
{
    // A tile that points at a picture the App does not have stays blank.
    EquipmentNameList names = {"Light Bands", "No Such Gadget"};
    for (const auto &[name, asset] : questionnaire::equipmentAssetMap())
        names.push_back(name);
    for (const std::string &name : names) {
        const QString picture = questionnaire::equipmentPicture(name);
        ASSERT_TRUE(picture.startsWith("qrc:/")) << name;
        EXPECT_TRUE(QFile::exists(picture.mid(3))) << name << " -> " << picture.toStdString();
    }
    EXPECT_EQ(questionnaire::equipmentPicture("Dumbbells"), "qrc:/assets/images/equipment/weights.svg");
    EXPECT_EQ(questionnaire::equipmentPicture("Flat Bench"), "qrc:/assets/images/equipment/bench.svg");
    EXPECT_EQ(questionnaire::equipmentPicture("No Such Gadget"), "qrc:/assets/images/equipment/default.svg");
}

struct EditionOrderCase {
    MovaraAppId edition;
    const std::vector<EquipmentCategory> *order;
};

class EditionEquipmentOrder : public testing::TestWithParam<EditionOrderCase> {};

TEST_P(EditionEquipmentOrder, FollowsTheEditionWithTheRemoteSwitchOff)
{
    const auto categories = questionnaire::getEquipmentConfig(GetParam().edition);
    if (!GetParam().order)
        EXPECT_EQ(categories, std::nullopt);
    else
        EXPECT_EQ(categories, *GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    , EditionEquipmentOrder,
    testing::Values(EditionOrderCase{MovaraAppId::MOVARA, &questionnaire::quillonEquipmentOrder()},
                    EditionOrderCase{MovaraAppId::QUILLON, &questionnaire::quillonEquipmentOrder()},
                    EditionOrderCase{MovaraAppId::RAVELIN, &questionnaire::calisthenicsEquipmentOrder()},
                    EditionOrderCase{MovaraAppId::VARESCO, &questionnaire::varescoEquipmentOrder()},
                    EditionOrderCase{MovaraAppId::BRISADE, nullptr}, EditionOrderCase{MovaraAppId::HOLMGARD, nullptr},
                    EditionOrderCase{MovaraAppId::TOLVERN, nullptr}, EditionOrderCase{MovaraAppId::TORMUND, nullptr},
                    EditionOrderCase{MovaraAppId::JORY5, nullptr}));

TEST(EditionEquipmentOrders, TheOrdersHoldTheirCategories)
{
    EXPECT_FALSE(questionnaire::useRemoteEquipmentConfig);
    const auto &main = questionnaire::quillonEquipmentOrder();
    ASSERT_EQ(main.size(), 5u);
    EXPECT_EQ(main[0].title, "Weights & Barbells");
    EXPECT_EQ(main[4].equipment, (EquipmentNameList{"Weight Belt", "Weighted Vest", "Gymnastic Rings", "Bands"}));
    EXPECT_TRUE(main[0].optionalEquipment.empty());
    const auto &varesco = questionnaire::varescoEquipmentOrder();
    ASSERT_EQ(varesco.size(), 6u);
    EXPECT_EQ(std::vector<EquipmentCategory>(varesco.begin(), varesco.begin() + 5), main);
    EXPECT_EQ(varesco[5].title, "All-In-One Machines");
    ASSERT_EQ(varesco[5].equipment.size(), 25u);
    EXPECT_EQ(varesco[5].equipment[10], questionnaire::allInOneMachines()[11]) << "model 11 is left out";
    EXPECT_EQ(questionnaire::calisthenicsEquipmentOrder()[0].title, "Calisthenics Equipment");
}

TEST(EditionEquipmentOrders, TheRemoteConfigurationAnswersOnceLoaded)
{
    int fetches = 0;
    std::optional<std::vector<EquipmentCategory>> loaded;
    const questionnaire::RemoteEquipmentCategories remote{[&fetches] { ++fetches; }, [&loaded] { return loaded; }};
    EXPECT_EQ(questionnaire::getEquipmentConfig(MovaraAppId::MOVARA, true, remote), std::nullopt);
    EXPECT_EQ(fetches, 1) << "the first call starts the load";
    EquipmentCategory racks;
    racks.title = "Racks";
    racks.equipment = {"Squat Rack"};
    loaded = std::vector<EquipmentCategory>{racks};
    EXPECT_EQ(questionnaire::getEquipmentConfig(MovaraAppId::TORMUND, true, remote), loaded);
}

} // namespace

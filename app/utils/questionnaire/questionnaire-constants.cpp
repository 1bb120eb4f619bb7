#include "utils/questionnaire/questionnaire-constants.h"

#include <algorithm>
#include <array>
#include <functional>

namespace movara::questionnaire {

namespace {

using Names = std::vector<std::string>;

std::string numbered(const char *line, size_t model)
{
    return std::string(line) + " " + std::to_string(model);
}

/// The rows of the partner machines, by model number (1-based), in the table's order.
void addAllInOneRows(EquipmentRows &rows)
{
    const Names cablesAndRack = {"Dip Bar", "Pull Up Bar", "Smith Machine", "Top Cable", "Bottom Cable",
                                 "Adjustable Cable Tower", "Crossover Cable", "Lat Pulldown", "Landmine", "Squat Rack"};
    const Names withSeatedRow = {"Dip Bar", "Pull Up Bar", "Smith Machine", "Top Cable", "Bottom Cable", "Seated Row",
                                 "Adjustable Cable Tower", "Crossover Cable", "Lat Pulldown", "Landmine", "Squat Rack"};
    const Names cableTower = {"Top Cable", "Bottom Cable", "Adjustable Cable Tower", "Crossover Cable"};
    const Names pullAndDip = {"Dip Bar", "Pull Up Bar", "Top Cable", "Bottom Cable", "Seated Row",
                              "Adjustable Cable Tower", "Crossover Cable", "Lat Pulldown"};
    const Names legs = {"Lying Leg Curl Machine", "Leg Extension"};
    const Names pressStation = {"Smith Machine", "Top Cable", "Bottom Cable", "Adjustable Cable Tower", "Dip Bar",
                                "Pull Up Bar", "Crossover Cable", "Landmine", "Shoulder Press Machine",
                                "Chest Press Machine"};
    const std::vector<std::pair<size_t, Names>> models = {
        {1, {"Bottom Cable", "Top Cable", "Lat Pulldown", "Crossover Cable", "Chest Press Machine", "Chest Fly Machine",
             "Leg Extension", "Shoulder Press Machine"}},
        {2, {"Smith Machine", "Pull Up Bar", "Squat Rack", "Top Cable", "Bottom Cable", "Crossover Cable",
             "Adjustable Cable Tower", "Landmine"}},
        {3, legs},
        {4, legs},
        {5, {"Smith Machine", "Top Cable", "Bottom Cable", "Adjustable Cable Tower", "Row Machine", "Lat Pulldown",
             "Dip Bar", "Pull Up Bar", "Crossover Cable", "Landmine", "Squat Rack"}},
        {6, pressStation},
        {7, pressStation},
        {8, {"Dip Bar", "Pull Up Bar", "Smith Machine", "Top Cable", "Bottom Cable", "Adjustable Cable Tower",
             "Crossover Cable", "Lat Pulldown", "Landmine"}},
        {9, {"Dip Bar", "Pull Up Bar", "Smith Machine", "Squat Rack", "Top Cable", "Bottom Cable",
             "Adjustable Cable Tower", "Crossover Cable", "Lat Pulldown", "Landmine"}},
        {10, {"Dip Bar", "Pull Up Bar", "Smith Machine", "Top Cable", "Bottom Cable", "Adjustable Cable Tower",
              "Crossover Cable", "Lat Pulldown", "Landmine", "Shoulder Press Machine", "Chest Press Machine",
              "Squat Rack"}},
        {12, cablesAndRack},
        {13, {"Dip Bar", "Pull Up Bar", "Smith Machine", "Top Cable", "Bottom Cable", "Adjustable Cable Tower",
              "Crossover Cable", "Lat Pulldown", "Seated Row", "Landmine", "Squat Rack"}},
        {14, cablesAndRack},
        {15, withSeatedRow},
        {16, withSeatedRow},
        {18, withSeatedRow},
        {19, withSeatedRow},
        {20, withSeatedRow},
        {21, pullAndDip},
        {22, cableTower},
        {23, pullAndDip},
        {24, {"Pull Up Bar", "Top Cable", "Bottom Cable", "Adjustable Cable Tower", "Crossover Cable"}},
        {25, cableTower},
        {26, {"Dip Bar", "Pull Up Bar", "Top Cable", "Bottom Cable", "Seated Row", "Lat Pulldown",
              "Shoulder Press Machine", "Chest Press Machine"}},
        {27, {"Dip Bar", "Pull Up Bar"}},
    };
    for (const auto &[model, provides] : models)
        rows.emplace_back(allInOneMachines()[model - 1], provides);
}

Names followedBy(Names names, std::initializer_list<const char *> more)
{
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

void addCatalogueRows(EquipmentRows &rows)
{
    const Names multiGym = {"Top Cable", "Bottom Cable", "Seated Row", "Adjustable Cable Tower", "Leg Extension",
                            "Leg Curl", "Leg Press", "Chest Fly Machine", "Reverse Fly Machine", "Chest Press Machine",
                            "Shoulder Press Machine"};
    const Names model7 = {"Lat Pulldown", "Chest Fly Machine", "Chest Press Machine", "Leg Extension", "Leg Curl",
                          "Top Cable", "Bottom Cable", "Seated Row"};
    const Names model8 = followedBy(model7, {"Adjustable Cable Tower"});
    const Names model12 = {"Chest Press Machine", "Leg Curl", "Leg Extension", "Row Machine", "Shoulder Press Machine",
                           "Lat Pulldown", "Bottom Cable", "Top Cable", "Chest Fly Machine", "Leg Press"};
    const Names model23 = {"Row Machine", "Chest Press Machine", "Lat Pulldown", "Top Cable", "Bottom Cable",
                           "Adjustable Cable Tower", "Leg Extension"};
    const Names model24 = followedBy(model23, {"Leg Press"});
    const std::vector<Names> models = {
        multiGym,
        multiGym,
        multiGym,
        multiGym,
        {"Lat Pulldown", "Chest Fly Machine", "Chest Press Machine", "Row Machine", "Bottom Cable", "Top Cable",
         "Leg Extension"},
        {"Adjustable Cable Tower", "Chest Fly Machine", "Chest Press Machine", "Leg Curl", "Leg Extension", "Leg Press",
         "Row Machine", "Seated Row", "Lat Pulldown", "Shoulder Press Machine"},
        model7,
        model8,
        followedBy(model8, {"Back Extension Bench"}),
        model8,
        {"Adjustable Cable Tower", "Crossover Cable", "Pull Up Bar", "Landmine", "Flat Bench", "Adjustable Bench"},
        model12,
        model12,
        {"Adjustable Cable Tower", "Crossover Cable", "Pull Up Bar", "Top Cable", "Adjustable Bench"},
        {"Adjustable Cable Tower", "Dip Bar", "Crossover Cable", "Pull Up Bar", "Seated Row", "Smith Machine",
         "Flat Bench", "Adjustable Bench"},
        {"Pull Up Bar", "Smith Machine"},
        {"Adjustable Cable Tower", "Landmine", "Crossover Cable", "Pull Up Bar", "Smith Machine", "Squat Rack",
         "Lat Pulldown", "Dip Bar", "Leg Press", "Flat Bench", "Adjustable Bench"},
        {"Adjustable Cable Tower"},
        {"Crossover Cable"},
        {"Incline Bench", "Flat Bench", "Dip Bar", "Pull Up Bar"},
        {"Top Cable", "Lat Pulldown", "Bottom Cable"},
        {"Row Machine", "Chest Press Machine", "Lat Pulldown", "Top Cable", "Bottom Cable", "Leg Extension"},
        model23,
        model24,
        followedBy(model24, {"Back Extension Bench"}),
    };
    const Names &machines = catalogueMachines();
    for (size_t model = 0; model < models.size(); ++model)
        rows.emplace_back(machines[model], models[model]);
    // The modular line provides its own name and parts beside its stations.
    const auto modular = [&](size_t model, std::initializer_list<const char *> parts) {
        const std::string &name = machines[model - 1];
        Names provides = {name, modularRackBaseUnit()};
        provides.insert(provides.end(), parts.begin(), parts.end());
        rows.emplace_back(name, std::move(provides));
    };
    const char *legModule = modularRackLegModule().c_str();
    modular(26, {legModule, "Pull Up Bar"});
    modular(27, {legModule, "Pull Up Bar", "Dip Bar"});
    modular(28, {legModule, "Pull Up Bar", "Dip Bar"});
    modular(29, {});
}

} // namespace

Json evenMuscleGroupPriorityRatio()
{
    return {{"chest", 1.0}, {"back", 1.0}, {"shoulders", 1.0}, {"biceps", 1.0}, {"triceps", 1.0}, {"core", 1.0},
            {"quads", 1.0}, {"hamstrings", 1.0}, {"glutes", 1.0}, {"calves", 0.0}};
}

Json defaultMobilityPriority()
{
    return {{"priority", nullptr},
            {"areas", {{"squatting", 2}, {"frontFold", 2}, {"straddle", 2}, {"overhead", 2}, {"back", 2}}}};
}

Json unansweredSkillStatus()
{
    return {{"handstandStatus", {{"wallHandstand30Sec", nullptr}, {"freestanding10Sec", nullptr}, {"freestanding30Sec", nullptr}}},
            {"hspuStatus", {{"pikePushUps", nullptr}, {"wallHspu", nullptr}, {"hspu", nullptr}}},
            {"plancheStatus", {{"tuckedPlanche6Sec", nullptr}}},
            {"frontLeverStatus", {{"tuckedFrontLever6Sec", nullptr}}},
            {"backLeverStatus", {{"tucked6Sec", nullptr}}},
            {"ringMuscleUp", {{"falseGrip", nullptr}, {"muscleUp", nullptr}}}};
}

Json startingQuestionnaire()
{
    // Built anew on every read (see the header); the key order is the stored one.
    return Json{
        {"isAdjustable", true},
        {"meta",
         {{"age", nullptr}, {"gender", nullptr}, {"height", nullptr}, {"heightInch", nullptr}, {"weight", nullptr},
          {"useInch", false}, {"useLBs", false}}},
        {"muscleGroupPriorityRatio", evenMuscleGroupPriorityRatio()},
        {"priorities",
         {{"goals", Json::array()},
          {"musclePriorities",
           {{"chest", 2}, {"back", 2}, {"shoulders", 2}, {"biceps", 2}, {"triceps", 2}, {"glutes", 2}, {"quads", 2},
            {"hamstrings", 2}, {"arms", 2}, {"legs", 2}, {"core", 2}, {"lowerBack", 2}, {"calves", 0}, {"forearm", 0},
            {"hipFlexors", 0}, {"neck", 0}, {"abductors", 0}, {"adductors", 0}}},
          {"strengthPriorities", {{"mainLifts", Json::array()}}},
          {"skills", Json::array()},
          {"mobility", defaultMobilityPriority()}}},
        {"skillStatus", unansweredSkillStatus()},
        {"experience", {{"trainedBefore", nullptr}, {"experience", nullptr}}},
        {"exercisePreferences",
         {{"canBarbellSquat", nullptr}, {"canDeadlift", nullptr}, {"pullUps", 0}, {"dips", 0}, {"pushups", 0},
          {"canStepUp", nullptr}}},
        {"schedule",
         {{"chooseOptimal", nullptr}, {"frequency", nullptr}, {"split", 0}, {"duration", 3}, {"specifyDuration", nullptr},
          {"selectedDays", Json::array({false, false, false, false, false, false, false})}}},
        {"equipment",
         {{"equipmentPreset", nullptr}, {"equipment", Json::array()}, {"preferences", Json::array()},
          {"hasChairs", nullptr}, {"hasStick", nullptr}, {"hasDesk", nullptr}}},
        {"mobilityMuscleGroupPriorities",
         {{"neck", 0.0}, {"shoulders", 1.0}, {"upper_back", 1.0}, {"lower_back_core", 1.0}, {"hips", 1.0},
          {"hamstrings", 1.0}, {"quads", 1.0}, {"ankles_calfs_shins", 1.0}, {"forearms_wrists", 0.0}}},
    };
}

const EquipmentRows &combinationEquipmentValues()
{
    static const EquipmentRows rows = [] {
        EquipmentRows made = {
            {"Adjustable Cable Tower", {"Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
            {"Dual Cable Tower Adjusted", {"Dual Cable Tower Adjusted", "Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
            {"Parallel Cable Tower Adjustable",
             {"Parallel Cable Tower Adjustable", "Crossover Cable", "Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
            {"Crossover Cable",
             {"Crossover Cable", "Parallel Cable Tower Adjustable", "Adjustable Cable Tower", "Bottom Cable", "Top Cable"}},
            {"Adjustable Bench", {"Adjustable Bench", "Incline Bench", "Decline Bench", "Flat Bench"}},
            {"Gymnastic Rings", {"Gymnastic Rings", "Pull Up Bar or Gymnastic Rings", "Low Pull Up Bar or Gymnastic Rings"}},
            {"Pull Up Bar", {"Pull Up Bar", "Pull Up Bar or Gymnastic Rings"}},
            {"Low Pull Up Bar", {"Low Pull Up Bar", "Low Pull Up Bar or Gymnastic Rings"}},
            {"Dumbbells", {"Dumbbells", "Dumbbells or Kettlebells"}},
            {"Kettlebells", {"Kettlebells", "Dumbbells or Kettlebells", "Weight Plates or Kettlebells"}},
            {"Weight Plates", {"Weight Plates", "Weight Plates or Kettlebells"}},
        };
        addAllInOneRows(made);
        addCatalogueRows(made);
        return made;
    }();
    return rows;
}

std::vector<std::string> combinationEquipmentOf(const std::string &name)
{
    const EquipmentRows &rows = combinationEquipmentValues();
    const auto row = std::find_if(rows.begin(), rows.end(), [&name](const auto &entry) { return entry.first == name; });
    return row == rows.end() ? Names{name} : row->second;
}

std::vector<std::string> expandEquipment(const std::vector<std::string> &names)
{
    Names reached;
    // Rows name each other ("Crossover Cable" and "Parallel Cable Tower Adjustable"): a name already reached
    // is not followed again.
    const std::function<void(const std::string &)> reach = [&](const std::string &name) {
        if (std::find(reached.begin(), reached.end(), name) != reached.end())
            return;
        reached.push_back(name);
        for (const std::string &provided : combinationEquipmentOf(name))
            reach(provided);
    };
    for (const std::string &name : names)
        reach(name);
    return reached;
}

const std::vector<std::pair<std::string, std::string>> &equipmentAssetMap()
{
    static const std::vector<std::pair<std::string, std::string>> rows = [] {
        std::vector<std::pair<std::string, std::string>> made = {
            {"Dumbbells", "assets/images/equipment/dumbbell.webp"},
            {"Kettlebells", "assets/images/varesco-equipment-min/kettlebells_50.webp"},
            {"Barbells", "assets/images/varesco-equipment-min/barbell_50.webp"},
            {"Weight Plates", "assets/images/varesco-equipment-min/weight-plates_50.webp"},
            {"Pull Up Bar", "assets/images/varesco-equipment-min/pullup-bar_50.webp"},
            {"Low Pull Up Bar", "assets/images/equipment/pullup-bar-low.webp"},
            {"Dip Bar", "assets/images/equipment/dip-bar.webp"},
            {"Flat Bench", "assets/images/equipment/flat-bench.webp"},
            {"Incline Bench", "assets/images/equipment/incline-bench.webp"},
            {"Decline Bench", "assets/images/equipment/decline-bench.webp"},
            {"Squat Rack", "assets/images/varesco-equipment-min/squat-rack_50.webp"},
            {"Smith Machine", "assets/images/equipment/smith-machine.webp"},
            {"Back Extension Bench", "assets/images/varesco-equipment-min/back-extension_50.webp"},
            {"Preacher Curl Bench", "assets/images/equipment/preacher-bench.webp"},
            {"Landmine", "assets/images/equipment/landmine.webp"},
            {"Leg Press", "assets/images/equipment/leg-press.webp"},
            {"Leg Extension", "assets/images/equipment/leg-extension.webp"},
            {"Leg Curl", "assets/images/equipment/seated-leg-curl-machine.webp"},
            {"Lying Leg Curl Machine", "assets/images/equipment/lying-leg-curl.webp"},
            {"Hip Thrust Machine", "assets/images/equipment/hip-thrust-machine.webp"},
            {"Hip Adduction Machine", "assets/images/equipment/hip-adduction-machine.jpeg"},
            {"Hip Abduction Machine", "assets/images/equipment/hip-adduction-machine.jpeg"},
            {"Preacher Curl Machine", "assets/images/equipment/preacher-machine.webp"},
            {"Chest Press Machine", "assets/images/equipment/chest-press-machine.webp"},
            {"Chest Fly Machine", "assets/images/equipment/chest-fly-machine.webp"},
            {"Reverse Fly Machine", "assets/images/equipment/reverse-fly-machine.webp"},
            {"Shoulder Press Machine", "assets/images/equipment/shoulder-press-machine.webp"},
            {"Dip Machine", "assets/images/equipment/dip-machine.jpeg"},
            {"Pull Up Machine", "assets/images/equipment/pullup-machine.jpeg"},
            {"Row Machine", "assets/images/equipment/row-machine.webp"},
            {"Crossover Cable", "assets/images/equipment/cable-crossover.webp"},
            {"Lat Pulldown", "assets/images/equipment/lat-pull.webp"},
            {"Seated Row", "assets/images/equipment/lat-pull.webp"},
            {"Bottom Cable", "assets/images/equipment/cable-tower.webp"},
            {"Top Cable", "assets/images/equipment/cable-tower.webp"},
            {"Weight Belt", "assets/images/equipment/dip-belt.webp"},
            {"Weighted Vest", "assets/images/equipment/weight-vest.webp"},
            {"Gymnastic Rings", "assets/images/equipment/rings.webp"},
            {"High Parallettes", "assets/images/equipment/parallettes.webp"},
            {"Low Parallettes", "assets/images/equipment/parallettes-low.webp"},
            {"Ledge (for Nordic Curls)", "assets/images/equipment/ledge-nordic.png"},
            {"Bands", "assets/images/equipment/resistance-bands.webp"},
            {"Adjustable Cable Tower", "assets/images/varesco-equipment-min/cable-tower_1_50.webp"},
            {"Adjustable Bench", "assets/images/varesco-equipment-min/incline-bench_1_50.webp"},
            {"Pull Up Bar or Gymnastic Rings", "assets/images/equipment/pullup-bar.webp"},
            {"Low Pull Up Bar or Gymnastic Rings", "assets/images/equipment/pullup-bar-low.webp"},
            {"Dumbbells or Kettlebells", "assets/images/varesco-equipment-min/kettlebells_50.webp"},
            {"Weight Plates or Kettlebells", "assets/images/varesco-equipment-min/kettlebells_50.webp"},
            {"Box / Bench / Step / Chair / etc.", "assets/images/equipment/box.webp"},
            {"Calf Raise Machine", "assets/images/equipment/calf-raise-machine.webp"},
            {"Stick", "assets/images/equipment/stick.webp"},
            {"Chairs", "assets/images/equipment/chair.webp"},
            {"Desk", "assets/images/equipment/desk.webp"},
            {"Hack Squat Machine", "assets/images/equipment/hack-squat-machine.webp"},
            {"Object to Pull", "assets/images/equipment/object-to-pull.png"},
            {"Speed Bike", "assets/images/equipment/speedb-bike.webp"},
            {"Cross Trainer", "assets/images/equipment/crosstrainer.webp"},
            {"Treadmill", "assets/images/equipment/treadmill.webp"},
            {"Rowing Machine", "assets/images/equipment/row.webp"},
        };
        const Names &allInOne = allInOneMachines();
        for (size_t model = 1; model <= allInOne.size(); ++model) {
            const std::string file = "all-in-one-machine-" + std::to_string(model);
            made.emplace_back(allInOne[model - 1], model <= 2 ? "assets/images/equipment/" + file + ".webp"
                                                              : "assets/images/varesco-equipment-min/" + file + "_50.webp");
        }
        // Models 5 to 25 of the catalogue share the picture of model 1; the modular line has none.
        const Names &catalogue = catalogueMachines();
        for (size_t model = 1; model <= 25; ++model)
            made.emplace_back(catalogue[model - 1],
                              "assets/images/equipment/strength-station-" + std::to_string(model <= 4 ? model : 1) + ".webp");
        return made;
    }();
    return rows;
}

std::optional<std::string> equipmentAsset(const std::string &name)
{
    const auto &rows = equipmentAssetMap();
    const auto row = std::find_if(rows.begin(), rows.end(), [&name](const auto &entry) { return entry.first == name; });
    return row == rows.end() ? std::nullopt : std::optional<std::string>(row->second);
}

QString equipmentPicture(const std::string &name)
{
    const auto asset = equipmentAsset(name);
    if (!asset)
        return QStringLiteral("qrc:/assets/images/equipment/default.svg");
    // The first kind whose word the asset's file name holds; the order puts the specific words first
    // ("barbell" before "bar", "row-machine" before "row").
    static const std::array<std::pair<const char *, const char *>, 29> kinds = {{
        {"barbell", "weights"},  {"dumbbell", "weights"}, {"kettlebell", "weights"},  {"weight", "weights"},
        {"belt", "weights"},     {"vest", "weights"},     {"machine", "machine"},     {"cable", "cable"},
        {"lat-pull", "cable"},   {"row", "cable"},        {"ring", "rings"},          {"band", "band"},
        {"leg-", "machine"},     {"smith", "machine"},    {"station", "machine"},     {"bike", "machine"},
        {"treadmill", "machine"}, {"crosstrainer", "machine"}, {"landmine", "machine"}, {"bench", "bench"},
        {"box", "bench"},        {"chair", "bench"},      {"desk", "bench"},          {"ledge", "bench"},
        {"back-extension", "bench"}, {"bar", "bar"},      {"rack", "bar"},            {"parallette", "bar"},
        {"stick", "bar"},
    }};
    const std::string file = asset->substr(asset->find_last_of('/') + 1);
    for (const auto &[word, kind] : kinds)
        if (file.find(word) != std::string::npos)
            return QStringLiteral("qrc:/assets/images/equipment/%1.svg").arg(QLatin1String(kind));
    return QStringLiteral("qrc:/assets/images/equipment/default.svg");
}

const std::vector<std::string> &gymPresetEquipment()
{
    static const Names names = {
        "High Parallettes", "Low Parallettes", "Pull Up Bar", "Low Pull Up Bar", "Dip Bar", "Ledge (for Nordic Curls)",
        "Bands", "Light Bands", "Medium Bands", "Heavy Bands", "Dumbbells", "Kettlebells", "Barbells", "Weight Plates",
        "Pull Up Bar", "Low Pull Up Bar", "Dip Bar", "Flat Bench", "Incline Bench", "Decline Bench", "Adjustable Bench",
        "Squat Rack", "Back Extension Bench", "Weight Belt", "Leg Press", "Leg Extension", "Leg Curl",
        "Lying Leg Curl Machine", "Leg Adduction", "Hip Thrust Machine", "Hip Adduction Machine", "Hip Abduction Machine",
        "Smith Machine", "Landmine", "Preacher Curl Machine", "Chest Press Machine", "Chest Fly Machine",
        "Reverse Fly Machine", "Shoulder Press Machine", "Dip Machine", "Pull Up Machine", "Glute Kickback Machine",
        "Calf Raise Machine", "Leg Abduction", "Row Machine", "Preacher Curl Bench", "Crossover Cable", "Lat Pulldown",
        "Seated Row", "Bottom Cable", "Top Cable", "Adjustable Cable Tower", "Weighted Vest"};
    return names;
}

const std::vector<std::string> &householdEquipment()
{
    static const Names names = {"Chairs", "Desk", "Box / Bench / Step / Chair / etc."};
    return names;
}

const std::vector<std::string> &allInOneMachines()
{
    static const Names names = [] {
        Names made;
        for (size_t model = 1; model <= 27; ++model)
            made.push_back(numbered("All-In-One Machine", model));
        // Model 17 is sold under model 1's name in capitals, and is a name of its own in every table.
        made[16] = "ALL-IN-ONE MACHINE 1";
        return made;
    }();
    return names;
}

const std::vector<std::string> &catalogueMachines()
{
    static const Names names = [] {
        Names made;
        for (size_t model = 1; model <= 25; ++model)
            made.push_back(numbered("Strength Station", model));
        for (size_t model = 1; model <= 4; ++model)
            made.push_back(numbered("Modular Rack", model));
        return made;
    }();
    return names;
}

const std::string &modularRackBaseUnit()
{
    static const std::string name = "Modular Rack Base Unit";
    return name;
}

const std::string &modularRackLegModule()
{
    static const std::string name = "Modular Rack Leg Module";
    return name;
}

std::vector<std::string> strengthStations()
{
    const Names &catalogue = catalogueMachines();
    return Names(catalogue.begin(), catalogue.begin() + 25);
}

} // namespace movara::questionnaire

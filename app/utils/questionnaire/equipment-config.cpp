#include "utils/questionnaire/equipment-config.h"

#include "utils/questionnaire/questionnaire-constants.h"

namespace movara::questionnaire {

namespace {

EquipmentCategory category(const char *title, std::vector<std::string> equipment)
{
    EquipmentCategory made;
    made.title = title;
    made.equipment = std::move(equipment);
    return made;
}

} // namespace

const std::vector<EquipmentCategory> &quillonEquipmentOrder()
{
    static const std::vector<EquipmentCategory> order = {
        category("Weights & Barbells", {"Dumbbells", "Barbells", "Weight Plates", "Kettlebells"}),
        category("Racks & Benches",
                 {"Squat Rack", "Pull Up Bar", "Adjustable Bench", "Flat Bench", "Dip Bar", "Back Extension Bench"}),
        category("Standalone Machines", {"Smith Machine", "Leg Press", "Leg Extension", "Leg Curl", "Lying Leg Curl Machine"}),
        category("Cables", {"Lat Pulldown", "Seated Row", "Adjustable Cable Tower", "Crossover Cable"}),
        category("Accessory Equipment", {"Weight Belt", "Weighted Vest", "Gymnastic Rings", "Bands"}),
    };
    return order;
}

const std::vector<EquipmentCategory> &calisthenicsEquipmentOrder()
{
    static const std::vector<EquipmentCategory> order = {
        category("Calisthenics Equipment",
                 {"Gymnastic Rings", "Bands", "High Parallettes", "Low Parallettes", "Ledge (for Nordic Curls)"}),
        category("Weights & Barbells",
                 {"Weight Plates", "Barbells", "Dumbbells", "Kettlebells", "Weighted Vest", "Weight Belt"}),
        category("Racks & Benches", {"Squat Rack", "Pull Up Bar", "Adjustable Bench", "Flat Bench", "Dip Bar"}),
        category("Cables", {"Lat Pulldown", "Seated Row", "Adjustable Cable Tower", "Crossover Cable"}),
        category("Machines", {"Leg Press", "Smith Machine", "Leg Curl", "Leg Extension", "Chest Fly Machine",
                              "Reverse Fly Machine"}),
    };
    return order;
}

const std::vector<EquipmentCategory> &varescoEquipmentOrder()
{
    static const std::vector<EquipmentCategory> order = [] {
        std::vector<EquipmentCategory> made = quillonEquipmentOrder();
        // Models 11 and 17 are not offered on their own.
        std::vector<std::string> machines;
        const std::vector<std::string> &allInOne = allInOneMachines();
        for (size_t model = 1; model <= allInOne.size(); ++model)
            if (model != 11 && model != 17)
                machines.push_back(allInOne[model - 1]);
        made.push_back(category("All-In-One Machines", std::move(machines)));
        return made;
    }();
    return order;
}

std::optional<std::vector<EquipmentCategory>> getEquipmentConfig(MovaraAppId edition, bool useRemote,
                                                                 const RemoteEquipmentCategories &remote)
{
    if (useRemote) {
        // Not awaited: a caller that asks again after the load gets the categories.
        if (remote.fetch)
            remote.fetch();
        return remote.categories ? remote.categories() : std::nullopt;
    }
    switch (edition) {
    case MovaraAppId::MOVARA:
    case MovaraAppId::QUILLON: return quillonEquipmentOrder();
    case MovaraAppId::RAVELIN: return calisthenicsEquipmentOrder();
    case MovaraAppId::VARESCO: return varescoEquipmentOrder();
    default: return std::nullopt;
    }
}

} // namespace movara::questionnaire

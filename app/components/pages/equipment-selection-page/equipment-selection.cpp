#include "components/pages/equipment-selection-page/equipment-selection.h"

#include "blocs/product-catalog.state.h"
#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-constants.h"

#include <algorithm>
#include <array>

namespace movara::equipment_selection {

namespace {

using Names = std::vector<std::string>;

const Names &quillonMachines()
{
    static const Names machines = {"Leg Press",           "Leg Extension",         "Leg Curl",
                                   "Lying Leg Curl Machine", "Preacher Curl Machine", "Chest Press Machine",
                                   "Chest Fly Machine",   "Reverse Fly Machine",   "Shoulder Press Machine",
                                   "Dip Machine",         "Pull Up Machine",       "Row Machine",
                                   "Hip Thrust Machine",  "Hip Adduction Machine", "Hip Abduction Machine"};
    return machines;
}

const std::vector<EquipmentCategorieDefinition> &quillon()
{
    static const std::vector<EquipmentCategorieDefinition> categories = {
        {"weights", {"Dumbbells", "Kettlebells", "Barbells", "Weight Plates"}, {}, {}},
        {"benchesRacks",
         {"Pull Up Bar", "Low Pull Up Bar", "Dip Bar", "Flat Bench", "Adjustable Bench", "Squat Rack", "Smith Machine",
          "Back Extension Bench", "Preacher Curl Bench", "Landmine"},
         {},
         {}},
        {"machines", quillonMachines(), {}, {}},
        {"cableMachines", {"Crossover Cable", "Lat Pulldown", "Seated Row", "Bottom Cable", "Top Cable"}, {}, {}},
        {"calisthenicsEquipment",
         {"Weight Belt", "Weighted Vest", "Gymnastic Rings", "High Parallettes", "Low Parallettes",
          "Ledge (for Nordic Curls)", "Bands"},
         {},
         {}},
    };
    return categories;
}

const std::vector<EquipmentCategorieDefinition> &ravelin()
{
    static const std::vector<EquipmentCategorieDefinition> categories = {
        {"bars", {"Pull Up Bar", "Low Pull Up Bar", "Dip Bar"}, {}, {}},
        {"accessoryEquipment",
         {"Gymnastic Rings", "Bands", "Weight Belt", "Weighted Vest", "High Parallettes", "Low Parallettes",
          "Ledge (for Nordic Curls)", "Box / Bench / Step / Chair / etc.", "Chairs", "Desk"},
         {},
         {}},
        {"weights", {"Dumbbells", "Kettlebells", "Barbells", "Weight Plates"}, {}, {}},
        {"benchesRacks",
         {"Squat Rack", "Flat Bench", "Adjustable Bench", "Smith Machine", "Back Extension Bench", "Preacher Curl Bench",
          "Landmine"},
         {},
         {}},
        {"cableMachines",
         {"Lat Pulldown", "Seated Row", "Adjustable Cable Tower", "Bottom Cable", "Top Cable", "Crossover Cable"},
         {},
         {}},
        {"machines", quillonMachines(), {}, {}},
    };
    return categories;
}

const std::vector<EquipmentCategorieDefinition> &varesco()
{
    static const std::vector<EquipmentCategorieDefinition> categories = {
        {"weights", {"Dumbbells", "Barbells", "Weight Plates", "Kettlebells"}, {}, {}},
        {"benchesRacks",
         {"Squat Rack", "Pull Up Bar", "Adjustable Bench", "Flat Bench", "Dip Bar", "Back Extension Bench"},
         {"Preacher Curl Bench", "Landmine", "Ledge (for Nordic Curls)"},
         {}},
        {"standaloneMachines",
         {"Smith Machine", "Leg Press", "Leg Extension", "Leg Curl", "Lying Leg Curl Machine"},
         {"Preacher Curl Machine", "Chest Press Machine", "Chest Fly Machine", "Reverse Fly Machine",
          "Shoulder Press Machine", "Dip Machine", "Pull Up Machine", "Row Machine", "Hip Thrust Machine",
          "Hip Adduction Machine", "Hip Abduction Machine"},
         {}},
        {"cables", {"Lat Pulldown", "Seated Row", "Adjustable Cable Tower", "Crossover Cable"}, {}, {}},
        {"accessoryEquipment", {"Weight Belt", "Weighted Vest", "Gymnastic Rings", "Bands"}, {}, {}},
        {"allInOneMachines", questionnaire::allInOneMachines(), {}, {}},
    };
    return categories;
}

const std::vector<EquipmentCategorieDefinition> &mobility()
{
    static const std::vector<EquipmentCategorieDefinition> categories = {
        {"",
         {"Dumbbells", "Kettlebells", "Bands", "Gymnastic Rings", "Pull Up Bar", "Flat Bench",
          "Box / Bench / Step / Chair / etc.", "Stick"},
         {},
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
          "Any kind of elevated surface between 20-60 cm / 7-23 inch height",
          "Any kind of stick, such as a broom, broomstick, or pole"}},
    };
    return categories;
}

bool holds(const Names &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Equipment that holds other equipment, by the name a tile shows: the two adjustable pieces and the
/// partner's all-in-one machines.
bool isCombinationName(const std::string &title)
{
    return title == "Adjustable Cable Tower" || title == "Adjustable Bench" || holds(questionnaire::allInOneMachines(), title);
}

/// What a combination tile adds: its count line, the dialog's title and the included names with their
/// pictures; nothing for a title that is no combination or has no row of included names. The shown title
/// decides, so a translated title carries none of it.
void addCombination(QVariantMap &tile, const QString &title)
{
    const std::string shown = title.toStdString();
    if (!isCombinationName(shown))
        return;
    const auto &rows = questionnaire::combinationEquipmentValues();
    const auto row = std::find_if(rows.begin(), rows.end(), [&shown](const auto &entry) { return entry.first == shown; });
    if (row == rows.end())
        return;
    QVariantList includes;
    for (const std::string &name : row->second)
        includes.append(QVariantMap{{"name", QString::fromStdString(name)}, {"picture", questionnaire::equipmentPicture(name)}});
    tile["subEquipment"] = QString::fromStdString(std::to_string(row->second.size()) + " " +
                                                  services::text("questionnaire.equipment.subEquipment"));
    tile["includesTitle"] = QString::fromStdString(services::text("questionnaire.equipment.equipmentIncludes", {{"title", shown}}));
    tile["includes"] = includes;
}

} // namespace

const std::vector<EquipmentCategorieDefinition> &getEquipmentSelection(MovaraAppId edition)
{
    switch (edition) {
    case MovaraAppId::RAVELIN: return ravelin();
    case MovaraAppId::VARESCO: return varesco();
    case MovaraAppId::TOLVERN: return mobility();
    default: return quillon();
    }
}

QVariantMap equipmentTile(const std::string &name, const Names &selection, const std::optional<std::string> &subtitle)
{
    const QString stored = QString::fromStdString(name);
    const auto product = ProductCatalogState::instance().productByName(name);
    const auto imageUrl = product ? product->previewImageUrl() : std::nullopt;
    const QString title = LocaleSettings::instance().currentTree().mapEntry(u"constants.equipments", stored).value_or(stored);
    QVariantMap tile{
        {"name", stored},
        {"title", title},
        {"picture", questionnaire::equipmentPicture(name)},
        // Pictures from the catalogue come over https only; anything else keeps the drawing.
        {"imageUrl", imageUrl && imageUrl->rfind("https://", 0) == 0 ? QString::fromStdString(*imageUrl) : QString()},
        {"selected", holds(selection, name)},
        {"subtitle", QString::fromStdString(subtitle.value_or(""))},
        {"subEquipment", QString()},
        {"includesTitle", QString()},
        {"includes", QVariantList()},
    };
    addCombination(tile, title);
    return tile;
}

QVariantMap equipmentCategorieCard(const QString &title, const Names &shown, const Names &more, const Names &selection,
                                   const std::vector<std::optional<std::string>> &subtitles)
{
    QVariantList items;
    for (size_t index = 0; index < shown.size(); ++index)
        items.append(equipmentTile(shown[index], selection, index < subtitles.size() ? subtitles[index] : std::nullopt));
    QVariantList moreItems;
    for (const std::string &name : more)
        moreItems.append(equipmentTile(name, selection));
    return QVariantMap{
        {"title", title},
        {"items", items},
        {"moreItems", moreItems},
        {"showMore", QString::fromStdString(
                         services::text("questionnaire.equipment.showMore", {{"count", std::to_string(more.size())}}))},
        {"showLess", QString::fromStdString(services::text("questionnaire.equipment.showLess"))},
    };
}

QVariantList equipmentSelectionCards(MovaraAppId edition, const Names &selection)
{
    QVariantList cards;
    for (const EquipmentCategorieDefinition &category : getEquipmentSelection(edition)) {
        const QString title = category.titleKey.empty() ? QString()
                                                        : QString::fromStdString(services::text(
                                                              "questionnaire.equipment.equipmentSelection." + category.titleKey));
        cards.append(equipmentCategorieCard(title, category.shown, category.more, selection, category.subtitles));
    }
    return cards;
}

std::vector<std::string> toNames(const QStringList &names)
{
    Names out;
    for (const QString &name : names)
        out.push_back(name.toStdString());
    return out;
}

QStringList toStringList(const Names &names)
{
    QStringList out;
    for (const std::string &name : names)
        out.append(QString::fromStdString(name));
    return out;
}

} // namespace movara::equipment_selection

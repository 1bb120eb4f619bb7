#include "utils/equipment-utils.h"

#include "utils/questionnaire/questionnaire-constants.h"

#include <algorithm>

namespace movara {

namespace {

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool coversAll(const std::vector<std::string> &expanded, const std::vector<std::string> &names)
{
    return std::all_of(names.begin(), names.end(), [&expanded](const std::string &name) { return contains(expanded, name); });
}

} // namespace

std::vector<std::string> expandAvailableEquipment(const std::vector<std::string> &available)
{
    return questionnaire::expandEquipment(available);
}

std::vector<EquipmentDisplay> resolveDisplayEquipment(const std::optional<std::vector<std::string>> &required,
                                                      const std::vector<std::string> &available)
{
    std::vector<EquipmentDisplay> shown;
    if (!required)
        return shown;
    const auto show = [&shown](const std::string &name, bool missing) {
        if (std::none_of(shown.begin(), shown.end(), [&name](const EquipmentDisplay &entry) { return entry.name == name; }))
            shown.push_back({name, missing});
    };
    for (const std::string &name : *required) {
        if (contains(available, name)) {
            show(name, false);
            continue;
        }
        const auto provider = std::find_if(available.begin(), available.end(), [&name](const std::string &item) {
            return contains(expandAvailableEquipment({item}), name);
        });
        if (provider != available.end())
            show(*provider, false);
        else
            show(name, true);
    }
    return shown;
}

bool hasRequiredEquipment(const std::optional<std::vector<std::string>> &required,
                          const std::vector<std::string> &available,
                          const std::optional<std::vector<std::vector<std::string>>> &alternatives)
{
    const std::vector<std::string> expanded = expandAvailableEquipment(available);
    if (alternatives && !alternatives->empty())
        return std::any_of(alternatives->begin(), alternatives->end(),
                           [&expanded](const std::vector<std::string> &set) { return coversAll(expanded, set); });
    return !required || coversAll(expanded, *required);
}

bool isMissingEquipment(const std::optional<std::vector<std::string>> &required,
                        const std::vector<std::string> &available,
                        const std::optional<std::vector<std::vector<std::string>>> &alternatives)
{
    return !hasRequiredEquipment(required, available, alternatives);
}

void toggleEquipmentSelection(std::vector<std::string> &selection, const std::string &value)
{
    const auto found = std::find(selection.begin(), selection.end(), value);
    if (found != selection.end())
        selection.erase(found);
    else
        selection.push_back(value);
}

} // namespace movara

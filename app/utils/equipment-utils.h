#pragma once

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// An equipment name as a preset shows it: the available item that covers a requirement, or the
/// requirement itself when nothing covers it.
struct EquipmentDisplay {
    std::string name;
    bool isMissing = false;

    bool operator==(const EquipmentDisplay &) const = default;
};

/// The available names widened by everything each provides through the combination equipment (an
/// adjustable bench is also a flat bench), recursively, without repeats, in the order first reached.
std::vector<std::string> expandAvailableEquipment(const std::vector<std::string> &available);

/// One entry per required name: itself when available, else the first available item whose expansion
/// provides it, else itself, missing. A name already shown is not shown again; its first flag stands.
std::vector<EquipmentDisplay> resolveDisplayEquipment(const std::optional<std::vector<std::string>> &required,
                                                      const std::vector<std::string> &available);

/// Whether the available equipment, expanded, covers the requirement. Alternative sets, when there are any,
/// replace the plain list: one fully covered set is enough (an empty set is covered).
bool hasRequiredEquipment(const std::optional<std::vector<std::string>> &required,
                          const std::vector<std::string> &available,
                          const std::optional<std::vector<std::vector<std::string>>> &alternatives);
bool isMissingEquipment(const std::optional<std::vector<std::string>> &required,
                        const std::vector<std::string> &available,
                        const std::optional<std::vector<std::vector<std::string>>> &alternatives);

/// Removes the first occurrence of the value, or appends it when the list does not hold it.
void toggleEquipmentSelection(std::vector<std::string> &selection, const std::string &value);

} // namespace movara

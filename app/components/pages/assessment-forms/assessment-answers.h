#pragma once

// The answers of one question, written into the question map itself: "value" (text, or a radio position with
// -1 for "Other"), "values" (the ticked checkbox labels and "__other__"), "otherValue" and "equipment".

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara::assessments {

inline constexpr const char *kOtherMarker = "__other__";
inline constexpr int kOtherPosition = -1;

/// Brings a stored answer into the shape the card shows: a radio "value" stored as a real becomes its integer
/// part, and a checkbox or equipment question without a list gets an empty one.
void prepareAnswer(Json &question);

void setTextAnswer(Json &question, const std::string &text);
/// The chosen radio position, or none; kOtherPosition for "Other".
std::optional<int> radioChoice(const Json &question);
/// "otherValue" stays when a listed option is chosen after "Other".
void chooseRadio(Json &question, int position);
void setOtherValue(Json &question, const std::string &text);

bool isTicked(const Json &question, const std::string &label);
/// Unticks the first entry equal to the label, else appends it; options with the same label go together.
void toggleCheckbox(Json &question, const std::string &label);
/// Unticking "Other" clears what was typed for it.
void toggleCheckboxOther(Json &question);

/// The equipment values offered, by block, each block with its title key.
struct EquipmentBlock {
    const char *titleKey;
    std::vector<std::string> values;
};
const std::vector<EquipmentBlock> &equipmentBlocks();
bool isEquipmentSelected(const Json &question, const std::string &value);
/// Ticking adds the value with everything it provides. Unticking drops the value and what it provides, then
/// gives back what the values still ticked provide, so a companion that another ticked value implies stays.
void toggleEquipment(Json &question, const std::string &value);

} // namespace movara::assessments

#pragma once

#include "models/json.h"

#include <string>
#include <vector>

namespace movara {

/// One node of the split component tree: the value a day stores, its title in the current language and
/// the finer components under it.
struct SplitItem {
    std::string title;
    std::string value;
    std::vector<SplitItem> children;
};

/// The component tree of the split builder's sheet, depth first: the whole body with its parts, then
/// mobility when it is a goal and handstand when the handstand skill is chosen. Titles in the current
/// language.
std::vector<SplitItem> splitComponentTree(const Json &questionnaire);

/// The title of a component in the tree; a value the tree does not hold (a goal dropped since) is its
/// own title.
std::string splitComponentTitle(const std::vector<SplitItem> &tree, const std::string &value);

} // namespace movara

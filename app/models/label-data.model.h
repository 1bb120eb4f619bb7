#pragma once

#include <optional>
#include <string>

namespace movara {

/// One option of a checkbox question: the key stored in the answers and the label shown. The two flags
/// are carried for the option views; every option is made with the first off and the second on.
struct LabelData {
    std::string key;
    std::string label;
    bool firstFlag = false;
    bool secondFlag = true;

    bool operator==(const LabelData &) const = default;
};

/// One option of an item-selection question: the key stored in the answers, its title and subtitle, the
/// two flags set as for `LabelData`, and the name of its leading icon when it shows one.
struct ItemLabelData {
    std::string key;
    std::string title;
    std::optional<std::string> subtitle;
    bool firstFlag = false;
    bool secondFlag = true;
    std::optional<std::string> leading;

    bool operator==(const ItemLabelData &) const = default;
};

} // namespace movara

#pragma once

#include <string>
#include <vector>

namespace movara::landing {

/// One named group of the icons an area of expertise can carry, in the order they are offered.
struct EmojiCategory {
    std::string name;
    std::vector<std::string> emojis;
};

/// The fixed table of icons, in its order; an emoji may stand in more than one category.
const std::vector<EmojiCategory> &emojiIconCategories();

} // namespace movara::landing

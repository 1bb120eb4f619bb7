#include "components/pages/organization-landing-page/sections/emoji-icons.h"

namespace movara::landing {

// The stored icon is the exact text of its entry: the presentation selectors and the joiners are part of
// it, so an icon chosen once matches its entry again byte for byte.
const std::vector<EmojiCategory> &emojiIconCategories()
{
    static const std::vector<EmojiCategory> kCategories = {
        {"Fitness",
         {"\U0001F4AA", "\U0001F3CB\uFE0F", "\U0001F3C3", "\U0001F6B4", "\U0001F9D8", "\U0001F938",
          "\u26A1", "\U0001F525", "\U0001F3C6", "\U0001F947", "\U0001F3AF", "\U0001F4AF",
          "\U0001F9BE", "\U0001F3C5", "\U0001F94A", "\U0001F93E", "\U0001F3CA", "\u26F9\uFE0F",
          "\U0001F6A3", "\U0001F9D7", "\U0001F93C", "\U0001F3CC\uFE0F", "\U0001F93A", "\U0001F3C7",
          "\u26F7\uFE0F", "\U0001F3C2", "\U0001F93D", "\U0001F3C4", "\U0001F3BF", "\U0001F3F8"}},
        {"Health",
         {"\u2764\uFE0F", "\U0001FAC0", "\U0001F9E0", "\U0001F9B4", "\U0001FA7A", "\U0001F48A",
          "\U0001F34E", "\U0001F957", "\U0001F966", "\U0001F4A7", "\U0001F634", "\U0001F9EC",
          "\U0001F33F", "\u2600\uFE0F", "\U0001FAC1", "\U0001F441\uFE0F", "\U0001F9B7", "\U0001F489",
          "\U0001FA7B", "\U0001F9EA"}},
        {"Body",
         {"\U0001F9B5", "\U0001F9B6", "\U0001F4AA", "\U0001F932", "\U0001F450", "\U0001F64C",
          "\U0001FAF6", "\U0001F91D", "\u270A", "\U0001F44A", "\U0001F3C3\u200D\u2642\uFE0F", "\U0001F3C3\u200D\u2640\uFE0F",
          "\U0001F9CD", "\U0001F9CE", "\U0001F6B6", "\U0001F93E\u200D\u2642\uFE0F", "\U0001F938\u200D\u2640\uFE0F", "\U0001F9D8\u200D\u2642\uFE0F",
          "\U0001F9D8\u200D\u2640\uFE0F", "\U0001F3CB\uFE0F\u200D\u2640\uFE0F"}},
        {"Objects",
         {"\u23F1\uFE0F", "\U0001F4CA", "\U0001F4C8", "\U0001F392", "\U0001F45F", "\U0001FA73",
          "\U0001F9F4", "\U0001F9CA", "\U0001F3E0", "\U0001F4F1", "\u2696\uFE0F", "\U0001F514",
          "\U0001F4C5", "\u2705", "\u2B50", "\U0001F31F", "\U0001F4A1", "\U0001F3B5",
          "\U0001F4DD", "\U0001F5FA\uFE0F"}},
        {"Nature",
         {"\U0001F30A", "\u26F0\uFE0F", "\U0001F332", "\U0001F33B", "\U0001F308", "\U0001F324\uFE0F",
          "\U0001F319", "\U0001F343", "\U0001F985", "\U0001F406", "\U0001F981", "\U0001F43B",
          "\U0001F98A", "\U0001F43A", "\U0001F988", "\U0001F40E", "\U0001F98C", "\U0001F418",
          "\U0001F98D", "\U0001F409"}},
    };
    return kCategories;
}

} // namespace movara::landing

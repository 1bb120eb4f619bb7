#include "blocs/ai-assistant.mentions.h"

namespace movara::mentions {

bool opensTag(std::string_view text, size_t at)
{
    if (at >= text.size() || text[at] != '@')
        return false;
    if (at == 0)
        return true;
    const char before = text[at - 1];
    return before == ' ' || before == '\n' || before == '\t' || before == '\r';
}

std::vector<size_t> tagPositions(std::string_view text, const std::vector<std::string> &displayTexts)
{
    std::vector<size_t> positions(displayTexts.size(), std::string_view::npos);
    size_t from = 0;
    for (size_t tag = 0; tag < displayTexts.size(); ++tag) {
        const std::string &display = displayTexts[tag];
        // A tag whose mention was edited away leaves the later ones where they are.
        for (size_t at = text.find('@', from); at != std::string_view::npos; at = text.find('@', at + 1)) {
            if (opensTag(text, at) && text.substr(at + 1, display.size()) == display) {
                positions[tag] = at;
                from = at + 1 + display.size();
                break;
            }
        }
    }
    return positions;
}

} // namespace movara::mentions

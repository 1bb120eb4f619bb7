#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/split-components.h"

#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

namespace movara {

namespace {

SplitItem splitItem(const char *value, const char *titleKey, std::vector<SplitItem> children = {})
{
    return SplitItem{services::text(std::string("program.splitItems.") + titleKey), value, std::move(children)};
}

const SplitItem *findSplitItem(const std::vector<SplitItem> &items, const std::string &value)
{
    for (const SplitItem &node : items) {
        if (node.value == value)
            return &node;
        if (const SplitItem *child = findSplitItem(node.children, value))
            return child;
    }
    return nullptr;
}

} // namespace

std::vector<SplitItem> splitComponentTree(const Json &questionnaire)
{
    std::vector<SplitItem> tree{splitItem(
        "fullbody", "fullbody",
        {splitItem("upper", "upper",
              {splitItem("upper-pushing", "upperPushing",
                    {splitItem("chest", "chest"), splitItem("triceps", "triceps"), splitItem("shoulders", "shoulders")}),
               splitItem("upper-pulling", "upperPulling",
                    {splitItem("back", "back"), splitItem("biceps", "biceps"), splitItem("rear-shoulders", "rearShoulders")})}),
         splitItem("lower", "lower",
              {splitItem("lower-pushing", "lowerPushing", {splitItem("quads", "quads"), splitItem("calves", "calves")}),
               splitItem("lower-pulling", "lowerPulling", {splitItem("hamstrings", "hamstrings"), splitItem("gluteus", "gluteus")})}),
         splitItem("core", "core")})};
    if (questionnaire::hasMobility(questionnaire))
        tree.push_back(splitItem("mobility", "mobility"));
    if (questionnaire::hasSkill(questionnaire))
        tree.push_back(splitItem("handstand", "handstand"));
    return tree;
}

std::string splitComponentTitle(const std::vector<SplitItem> &tree, const std::string &value)
{
    const SplitItem *node = findSplitItem(tree, value);
    return node ? node->title : value;
}

} // namespace movara

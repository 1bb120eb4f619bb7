#include "components/pages/personal-program-questionnaire-page/questions-components/handstand-skills-selection/handstand-skills.selection.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-demand.bars.h"
#include "models/services/model-services.h"
#include "utils/values.h"

#include <algorithm>

namespace movara::handstand_skills_selection {

namespace {

struct HandstandSkillRow {
    const char *key;
    const char *picture; // null: the default image
    double balance, mobility, strength;
    bool choosable;
};

const HandstandSkillRow kHandstandSkillRows[] = {
    {"frogstand", "/4f88a62b-28d6-4158-8fc5-398e5b2b8dc5/preview.webp", 0.2, 0.05, 0.1, true},
    {"handstand", "/efa2ab79-97cd-4c8a-b849-e9726f627b77/preview.webp", 0.4, 0.2, 0.2, true},
    {"hspu", "/6dc8d273-0717-46bd-a740-9b7c19d88d06/preview.webp", 0.6, 0.2, 0.65, true},
    {"handstand90DegreePushup", nullptr, 0.7, 0.2, 0.85, false},
    {"handstandPriouette", nullptr, 0.7, 0.2, 0.3, false},
    {"oneArmHandstandStraddle", nullptr, 0.85, 0.5, 0.45, false},
    {"oneArmHandstandCandle", nullptr, 0.95, 0.3, 0.35, false},
    {"straddlePress", nullptr, 0.6, 0.7, 0.6, true},
    {"stalderPress", nullptr, 0.7, 0.8, 0.7, false},
    {"pikePress", nullptr, 0.6, 0.7, 0.6, false},
    {"bendArmPress", nullptr, 0.6, 0.2, 0.6, false},
    {"planchePress", "/7dbe184b-18df-4c2c-8ee1-27b7af5537c3/preview.webp", 0.5, 0.2, 0.9, false},
};

struct HandstandSkillGroup {
    const char *titleKey;
    std::vector<const char *> skills;
};

const HandstandSkillGroup kHandstandSkillGroups[] = {
    {"handbalancing", {"frogstand", "handstand", "handstandPriouette"}},
    {"handstandPushups", {"hspu", "handstand90DegreePushup"}},
    {"oneArmHandbalancing", {"oneArmHandstandStraddle", "oneArmHandstandCandle"}},
    {"handstandPresses", {"straddlePress", "stalderPress", "pikePress", "bendArmPress", "planchePress"}},
};

const HandstandSkillRow *handstandSkillRow(const std::string &key)
{
    const auto found = std::find_if(std::begin(kHandstandSkillRows), std::end(kHandstandSkillRows),
                                    [&key](const HandstandSkillRow &row) { return key == row.key; });
    return found == std::end(kHandstandSkillRows) ? nullptr : &*found;
}

} // namespace

const std::map<std::string, HandstandSkillOption> &skills()
{
    static const std::map<std::string, HandstandSkillOption> table = [] {
        std::map<std::string, HandstandSkillOption> options;
        for (const HandstandSkillRow &row : kHandstandSkillRows)
            options.emplace(row.key,
                            HandstandSkillOption{
                                .title = HandstandSkillGoalValues::valueTitleMap().titleOf(row.key).value_or(row.key),
                                .imageUrl = row.picture ? std::optional<std::string>(row.picture) : std::nullopt,
                                .balance = row.balance,
                                .mobility = row.mobility,
                                .strength = row.strength});
        return options;
    }();
    return table;
}

bool isChoosable(const std::string &key)
{
    const HandstandSkillRow *row = handstandSkillRow(key);
    return row && row->choosable;
}

QVariantMap handstandSkillCard(const std::string &key)
{
    const HandstandSkillOption &option = skills().at(key);
    return QVariantMap{{"key", QString::fromStdString(key)},
                       {"title", QString::fromStdString(option.title)},
                       {"imageUrl", QString::fromStdString(option.imageUrl.value_or(kDefaultSkillImage))},
                       {"defaultImage", !option.imageUrl.has_value()},
                       {"choosable", isChoosable(key)},
                       // The badge has no text of its own in the languages' trees: it reads the same in all.
                       {"badge", isChoosable(key) ? QString() : QStringLiteral("Not Yet Available")},
                       {"bars", goals_questions_v4::skillDemandBars(option.balance, option.mobility, option.strength)}};
}

HandstandSkillSelectionPageState::HandstandSkillSelectionPageState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("selectedSkills"), Choice::Optional, parent)
{
}

QVariantList HandstandSkillSelectionPageState::options() const
{
    QVariantList groups;
    for (const HandstandSkillGroup &group : kHandstandSkillGroups) {
        QVariantList cards;
        for (const char *key : group.skills)
            cards.append(handstandSkillCard(key));
        groups.append(QVariantMap{
            {"title", QString::fromStdString(
                          services::text(std::string("questionnaire.brisade.skillsSelection.") + group.titleKey))},
            {"skills", cards}});
    }
    return groups;
}

void HandstandSkillSelectionPageState::tapSkill(const QString &key)
{
    if (isChoosable(key.toStdString()))
        selectValue(key);
}

} // namespace movara::handstand_skills_selection

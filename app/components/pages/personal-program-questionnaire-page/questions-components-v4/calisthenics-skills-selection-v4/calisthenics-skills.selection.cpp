#include "components/pages/personal-program-questionnaire-page/questions-components-v4/calisthenics-skills-selection-v4/calisthenics-skills.selection.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-demand.bars.h"
#include "models/services/model-services.h"
#include "utils/values.h"

#include <QVariantMap>

#include <algorithm>

namespace movara::calisthenics_skills_selection_v4 {

namespace {

struct SkillRow {
    const char *key;
    const char *subtitleKey;
    const char *picture;
    double balance, mobility, strength;
};

// The cards in the order of the page; the pictures are paths on the exercise preview host.
const SkillRow kSkillRows[] = {
    {"pullups", "pullUpsSubtitle", "/0fcbf306-f812-469e-a6a1-e857886419c1/preview.webp", 0, 0, 0.35},
    {"dips", "dipsSubtitle", "/64fce28d-f42b-45e8-a434-df146f8f0d0c/preview.webp", 0, 0, 0.3},
    {"lsit", "lSitSubtitle", "/7c89bb24-548c-49a0-b302-aaf85cb5b5e0/thumbnail.jpg", 0.3, 0.5, 0.4},
    {"pistol-squat", "pistolSquatSubtitle", "/9af3dd52-9ee6-46b3-b5c6-d3ed9ab47b65/preview.webp", 0.3, 0.5, 0.5},
    {"handstand", "handstandSubtitle", "/efa2ab79-97cd-4c8a-b849-e9726f627b77/thumbnail.jpg", 0.75, 0.3, 0.3},
    {"muscleup", "muscleUpSubtitle", "/00b09bfe-2bfb-4239-a104-bf3970234cc8/preview.webp", 0.1, 0, 0.6},
    {"ring-muscleup", "ringMuscleUpSubtitle", "/77e99060-b7e3-495e-9582-4a7476592832/preview.webp", 0.25, 0.25, 0.5},
    {"bl", "backLeverSubtitle", "/d6a0582f-22c9-4c78-9aa8-2d72852afb27/thumbnail.jpg", 0.1, 0.25, 0.7},
    {"dragonflag", "dragonFlagSubtitle", "/77839b24-1a99-4dfe-95d6-030c97c5de60/preview.webp", 0, 0, 0.6},
    {"fl", "frontLeverSubtitle", "/45ce95a5-3ff4-42e3-95b9-cdd1709e7a34/thumbnail.jpg", 0.05, 0, 0.8},
    {"planch", "plancheSubtitle", "/281a21c6-8457-4dd4-8e01-c59aa24be1da/thumbnail.jpg", 0.25, 0, 0.9},
    {"hspu", "handstandPushUpSubtitle", "/47274371-1a72-4129-9d73-8cf91dfe915c/preview.webp", 0.85, 0.3, 0.7},
    {"oapu", "oapuSubtitle", "/a4e3c8a3-7f16-4b68-a7f4-a3f6846c3ee9/preview.webp", 0, 0, 0.8},
};

// The beginner and core skills, which the advice on too many skills leaves out.
const char *const kUncountedSkills[] = {"dragonflag", "lsit", "pullups", "dips"};

} // namespace

const std::vector<std::string> &skillOrder()
{
    static const std::vector<std::string> order = [] {
        std::vector<std::string> keys;
        for (const SkillRow &row : kSkillRows)
            keys.emplace_back(row.key);
        return keys;
    }();
    return order;
}

const std::map<std::string, SkillOption> &skills()
{
    static const std::map<std::string, SkillOption> table = [] {
        std::map<std::string, SkillOption> options;
        for (const SkillRow &row : kSkillRows)
            options.emplace(row.key,
                            SkillOption{.title = SkillGoalValues::valueTitleMap().titleOf(row.key).value_or(row.key),
                                        .subtitle = services::text(std::string("questionnaire.goals.calisthenics.") +
                                                                   row.subtitleKey),
                                        .imageUrl = row.picture,
                                        .balance = row.balance,
                                        .mobility = row.mobility,
                                        .strength = row.strength});
        return options;
    }();
    return table;
}

QVariantMap skillCard(const std::string &key, const SkillOption &option)
{
    return QVariantMap{{"key", QString::fromStdString(key)},
                       {"title", QString::fromStdString(option.title)},
                       {"subtitle", QString::fromStdString(option.subtitle)},
                       {"imageUrl", QString::fromStdString(option.imageUrl)},
                       {"bars", goals_questions_v4::skillDemandBars(option.balance, option.mobility, option.strength)}};
}

SkillWarnings skillWarnings(const std::vector<std::string> &chosen)
{
    const auto holds = [&chosen](std::string_view key) {
        return std::find(chosen.begin(), chosen.end(), key) != chosen.end();
    };
    std::vector<std::string> counted = chosen;
    for (const char *uncounted : kUncountedSkills)
        if (const auto found = std::find(counted.begin(), counted.end(), uncounted); found != counted.end())
            counted.erase(found);
    return SkillWarnings{.barAndRingMuscleUp = holds("muscleup") && holds("ring-muscleup"),
                         .manySkills = counted.size() > 3};
}

ProgramCalisthenicsSkillSelectionState::ProgramCalisthenicsSkillSelectionState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("priorities.skills"), Choice::Optional, parent)
{
}

QVariantList ProgramCalisthenicsSkillSelectionState::options() const
{
    QVariantList cards;
    for (const std::string &key : skillOrder())
        cards.append(skillCard(key, skills().at(key)));
    return cards;
}

} // namespace movara::calisthenics_skills_selection_v4

#include "components/pages/tolvern-questionnaire/mobility-questions/mobility-questions.pages.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/calisthenics-skills-selection-v4/calisthenics-skills.selection.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "models/services/model-services.h"
#include "utils/values.h"

#include <QVariantMap>

#include <map>

namespace movara::mobility_questions {

namespace {

using calisthenics_skills_selection_v4::SkillOption;

QString textOf(const std::string &key)
{
    return key.empty() ? QString() : QString::fromStdString(services::text(key));
}

QVariantList rowsOf(const std::vector<MobilityOption> &options, const auto &titleOf, const char *subtitleGroup)
{
    QVariantList rows;
    for (const MobilityOption &option : options)
        rows.append(QVariantMap{
            {"key", QString::fromLatin1(option.value)},
            {"title", titleOf(option)},
            {"subtitle", *option.subtitleKey ? textOf(std::string(subtitleGroup) + "." + option.subtitleKey) : QString()},
            {"icon", QString::fromLatin1(option.icon)}});
    return rows;
}

QString tableTitle(const ValueTextKeys &table, const char *value)
{
    return QString::fromStdString(table.titleOf(value).value_or(value));
}

struct MobilitySkillRow {
    const char *value;
    const char *titleKey;
    const char *videoId;
    double balance, mobility, strength;
};

const MobilitySkillRow kMobilitySkillRows[] = {
    {"Front Splits", "frontSplits", "7a6c111a-6239-4384-b44c-e00fb441dacc", 0.2, 0.7, 0.5},
    {"Side Split", "sideSplit", "bea187c8-13e1-4e0f-99f6-25449c12a17c", 0, 0.8, 0.5},
    {"Back Bridge", "backBridge", "0be2aec1-13a1-467c-ad64-d8731e761ece", 0.1, 0.5, 0.5},
    {"Pancake", "pancake", "62cb9029-ba7c-403b-9c43-505836d2a345", 0, 0.7, 0.2},
    {"Cossack Squat", "cossackSquat", "ee89c498-2078-41c0-8ba9-739ecb5576d4", 0.15, 0.5, 0.4},
    {"Deep Squat", "squat", "6324e7a8-8d9c-43ac-bb0f-f35c46b4e39c", 0.1, 0.4, 0.2},
};

// Built once, in the language active at the first use.
const std::map<std::string, SkillOption> &skills()
{
    static const std::map<std::string, SkillOption> table = [] {
        std::map<std::string, SkillOption> options;
        for (const MobilitySkillRow &row : kMobilitySkillRows) {
            const std::string key = std::string("questionnaire.goals.mobility.") + row.titleKey;
            options.emplace(row.value, SkillOption{.title = services::text(key),
                                                   .subtitle = services::text(key + "Subtitle"),
                                                   .imageUrl = std::string("/") + row.videoId + "/preview.webp",
                                                   .balance = row.balance,
                                                   .mobility = row.mobility,
                                                   .strength = row.strength});
        }
        return options;
    }();
    return table;
}

} // namespace

const std::vector<MobilityOption> &mobilityGoalOptions()
{
    static const std::vector<MobilityOption> options{
        {"Improve General Flexibility", "flexibilitySubtitle", "assets/icons/mobility.svg"},
        {"Improve Active Mobility", "mobilitySubtitle", "assets/icons/stretch2.svg"},
        {"Strong and Resilient Joints", "strengthAndResilienceSubtitle", "assets/icons/exercise.svg"},
        {"Active Recovery", "activeRecoverySubtitle", "assets/icons/yoga.svg"},
        {"Injury Prevention & Prehab", "injuryPreventionSubtitle", "assets/icons/pain.svg"},
        {"Improve Sports Performance", "sportsPerformanceSubtitle", "assets/icons/sports.svg"},
        {"Improve Posture", "postureSubtitle", "assets/icons/hunch-back.svg"},
        {"Relaxation", "", "assets/icons/resting.svg"},
    };
    return options;
}

const std::vector<MobilityOption> &jointConditionOptions()
{
    static const std::vector<MobilityOption> options{
        {"Wrist Ability", "wristAbility", ""},         {"Shoulder Ability", "shoulderAbility", ""},
        {"Neck Ability", "neckAbility", ""},           {"Upper Back Ability", "upperBackAbility", ""},
        {"Lower Back Ability", "lowerBackAbility", ""}, {"Hip Ability", "hipAbility", ""},
        {"Knee Ability", "kneeAbility", ""},           {"Ankle Ability", "ankleAbility", ""},
    };
    return options;
}

const std::vector<MobilityOption> &sportOptions()
{
    // "Equestrian Sport" is known to the title table but not offered.
    static const std::vector<MobilityOption> options{
        {"Running", "", "assets/icons/sports.svg"},
        {"Cycling", "", "assets/icons/cycling.svg"},
        {"Martial Arts", "", "assets/icons/martial-arts.svg"},
        {"Soccer", "", "assets/icons/soccer.svg"},
        {"Football", "", "assets/icons/football.svg"},
        {"Basketball", "", "assets/icons/basketball.svg"},
        {"Volleyball", "", "assets/icons/volleyball.svg"},
        {"Golf", "", "assets/icons/golf.svg"},
        {"Swimming", "", "assets/icons/swimming.svg"},
        {"Cricket, Baseball", "", "assets/icons/baseball.svg"},
        {"Skiing, Wintersport", "", "assets/icons/ski.svg"},
        {"Climbing, Bouldering", "", "assets/icons/climbing.svg"},
        {"Tack & Field, Athletics", "", "assets/icons/sprinting.svg"},
        {"Crossfit, Crosstraining, Hyrox", "", "assets/icons/crossfit.svg"},
        {"Handball", "", "assets/icons/handball.svg"},
        {"Hockey", "", "assets/icons/hockey.svg"},
        {"Tennis, Badminton, Table Tennis, etc.", "", "assets/icons/tennis.svg"},
    };
    return options;
}

const std::vector<std::string> &mobilitySkillOrder()
{
    static const std::vector<std::string> order{"Side Split", "Front Splits", "Back Bridge",
                                                "Pancake",    "Deep Squat",   "Cossack Squat"};
    return order;
}

GenderSelectionState::GenderSelectionState(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        if (QuestionnaireAnswerMap *map = questionnaire())
            connect(map, &QuestionnaireAnswerMap::changed, this, &GenderSelectionState::selectionChanged,
                    Qt::UniqueConnection);
        emit selectionChanged();
    });
}

int GenderSelectionState::selectedIndex() const
{
    const Json *gender = questionnaire() ? questionnaire()->get({"meta", "gender"}) : nullptr;
    return gender && gender->is_number_integer() ? gender->get<int>() : -1;
}

bool GenderSelectionState::hasNext() const
{
    return actions() && actions()->hasNext();
}

void GenderSelectionState::choose(int index)
{
    if (QuestionnaireAnswerMap *map = questionnaire())
        map->set({"meta", "gender"}, index);
    next();
}

void GenderSelectionState::next()
{
    if (hasNext())
        actions()->next();
}

MobilityProgramGoalSelectionState::MobilityProgramGoalSelectionState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("priorities.goals"), Choice::Required, parent)
{
}

QVariantList MobilityProgramGoalSelectionState::options() const
{
    return rowsOf(
        mobilityGoalOptions(),
        [](const MobilityOption &option) { return tableTitle(MobilityProgramGoals::valueTitleMap(), option.value); },
        "questionnaire.goals.mobilityGoals");
}

MobilityProgramConditionsSelectionState::MobilityProgramConditionsSelectionState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("priorities.jointAbilities"), Choice::Optional, parent)
{
}

QVariantList MobilityProgramConditionsSelectionState::options() const
{
    QVariantList rows;
    for (const MobilityOption &option : jointConditionOptions()) {
        const std::string key = std::string("questionnaire.goals.mobilityJointAbilities.") + option.subtitleKey;
        rows.append(QVariantMap{{"key", QString::fromLatin1(option.value)},
                                {"title", textOf(key)},
                                {"subtitle", textOf(key + "Subtitle")}});
    }
    return rows;
}

MobilityProgramSportsSelectionState::MobilityProgramSportsSelectionState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("priorities.sports"), Choice::Optional, parent)
{
}

QVariantList MobilityProgramSportsSelectionState::options() const
{
    return rowsOf(
        sportOptions(),
        [](const MobilityOption &option) { return tableTitle(MobilitySports::valueTitleMap(), option.value); },
        "questionnaire.goals.mobilitySports");
}

MobilityProgramSkillSelectionState::MobilityProgramSkillSelectionState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("priorities.mobilitySkills"), Choice::Optional, parent)
{
}

QVariantList MobilityProgramSkillSelectionState::options() const
{
    QVariantList cards;
    for (const std::string &value : mobilitySkillOrder())
        cards.append(calisthenics_skills_selection_v4::skillCard(value, skills().at(value)));
    return cards;
}

} // namespace movara::mobility_questions

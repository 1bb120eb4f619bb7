#include "components/pages/personal-program-questionnaire-page/questions-components-v4/workout-muscle-group-selection/workout-muscle-group-selection.pages.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara::workout_muscle_group_selection {

using muscle_group_selection_v4::MuscleGroupOption;

namespace {

bool isOne(const Json &value)
{
    return value.is_number() && value.get<double>() == 1.0;
}

} // namespace

QStringList chosenKeys(const Json *map)
{
    QStringList keys;
    if (!map || !map->is_object())
        return keys;
    for (const auto &[key, value] : map->items())
        if (isOne(value))
            keys.append(QString::fromStdString(key));
    return keys;
}

void toggleChoice(Json &answers, const std::string &mapKey, const std::string &key)
{
    if (!answers.is_object())
        answers = Json::object();
    Json &map = answers[mapKey];
    if (!map.is_object())
        map = Json::object();
    const auto it = map.find(key);
    const bool off = it == map.end() || (it->is_number() && it->get<double>() == 0.0);
    map[key] = off ? 1.0 : 0.0;
}

WorkoutMuscleGroupChoicePage::WorkoutMuscleGroupChoicePage(std::string mapKey, const std::vector<MuscleGroupOption> &options,
                                                           QObject *parent)
    : QuestionnaireInputPage(parent), m_mapKey(std::move(mapKey)), m_options(options)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        emit selectionChanged();
        if (QuestionnaireAnswerMap *answers = questionnaire())
            connect(answers, &QuestionnaireAnswerMap::changed, this, &WorkoutMuscleGroupChoicePage::selectionChanged,
                    Qt::UniqueConnection);
    });
}

QVariantList WorkoutMuscleGroupChoicePage::options() const
{
    return muscle_group_selection_v4::optionRows(m_options);
}

QStringList WorkoutMuscleGroupChoicePage::selectedKeys() const
{
    return chosenKeys(questionnaire() ? questionnaire()->get({m_mapKey}) : nullptr);
}

void WorkoutMuscleGroupChoicePage::toggle(const QString &key)
{
    if (QuestionnaireAnswerMap *answers = questionnaire())
        answers->edit([this, key = key.toStdString()](Json &map) { toggleChoice(map, m_mapKey, key); });
}

WorkoutMuscleGroupSelectionState::WorkoutMuscleGroupSelectionState(QObject *parent)
    : WorkoutMuscleGroupChoicePage("muscleGroupPriorityRatio", muscle_group_selection_v4::physiqueMuscleGroups(), parent)
{
}

WorkoutMobilityMuscleGroupSelectionState::WorkoutMobilityMuscleGroupSelectionState(QObject *parent)
    : WorkoutMuscleGroupChoicePage("mobilityMuscleGroupPriorities", muscle_group_selection_v4::mobilityMuscleGroups(), parent)
{
}

} // namespace movara::workout_muscle_group_selection

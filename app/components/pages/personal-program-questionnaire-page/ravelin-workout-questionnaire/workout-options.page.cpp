#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/workout-options.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.pages.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

using ravelin_workout_questionnaire::workoutOptionsInputs;

QStringList mobilityLengthLabels()
{
    // About 5 to about 60 minutes in steps of 5.
    static const char *const keys[] = {"fiveMin",       "tenMin",   "fifteenMin",  "twentyMin",
                                       "twentyFiveMin", "thirtyMin", "thirtyFiveMin", "fortyMin",
                                       "fortyFiveMin",  "fiftyMin", "fiftyFiveMin", "sixtyMin"};
    QStringList labels;
    for (const char *key : keys)
        labels.append(QString::fromStdString(services::text(std::string("questionnaire.mobilitySchedule.durationLabels.") + key)));
    return labels;
}

const Json *optionsMember(const Json &map, const char *key)
{
    if (!map.is_object())
        return nullptr;
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &*found;
}

} // namespace

WorkoutOptionsPageState::WorkoutOptionsPageState(QObject *parent) : AnswerMapView(parent), m_mobilityLabels(mobilityLengthLabels()) {}

void WorkoutOptionsPageState::setActions(QuestionnairePageActions *actions)
{
    if (m_actions == actions)
        return;
    m_actions = actions;
    emit actionsChanged();
}

bool WorkoutOptionsPageState::showDurationOptions() const
{
    return workoutOptionsInputs(map()).durationOptions;
}

bool WorkoutOptionsPageState::supersets() const
{
    const Json *philosophy = optionsMember(map(), "philosophy");
    const Json *use = philosophy ? optionsMember(*philosophy, "supersetsWithReducedRest") : nullptr;
    return use && use->is_boolean() && use->get<bool>();
}

bool WorkoutOptionsPageState::showMobilitySlider() const
{
    return workoutOptionsInputs(map()).mobilitySlider;
}

int WorkoutOptionsPageState::mobilityIndex() const
{
    const Json *priorities = optionsMember(map(), "priorities");
    const Json *mobility = priorities ? optionsMember(*priorities, "mobility") : nullptr;
    const Json *length = mobility ? optionsMember(*mobility, "mobilitySessionLength") : nullptr;
    if (!length || !length->is_number())
        return -1;
    const int index = static_cast<int>(length->get<double>());
    return index >= 0 && index < m_mobilityLabels.size() ? index : -1;
}

bool WorkoutOptionsPageState::showHandstandDuration() const
{
    return workoutOptionsInputs(map()).handstandDuration;
}

bool WorkoutOptionsPageState::showDurationPreview() const
{
    return workoutOptionsInputs(map()).durationPreview;
}

QVariantMap WorkoutOptionsPageState::answers() const
{
    return QuestionnaireAnswerMap::toVariant(map()).toMap();
}

void WorkoutOptionsPageState::setSupersets(bool use)
{
    change([use](Json &answers) {
        if (!answers["philosophy"].is_object())
            answers["philosophy"] = Json::object();
        answers["philosophy"]["supersetsWithReducedRest"] = use;
    });
}

void WorkoutOptionsPageState::chooseMobilityLength(int index)
{
    if (index < 0 || index >= m_mobilityLabels.size())
        return;
    change([index](Json &answers) {
        const auto priorities = answers.find("priorities");
        if (priorities == answers.end() || !priorities->is_object())
            return;
        const auto mobility = priorities->find("mobility");
        if (mobility == priorities->end() || !mobility->is_object())
            return;
        (*mobility)["mobilitySessionLength"] = index;
    });
}

void WorkoutOptionsPageState::next() const
{
    if (m_actions)
        m_actions->next();
}

} // namespace movara

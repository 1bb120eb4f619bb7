#include "workout-generator-page.view-model.h"

#include "utils/questionnaire/questionnaire-constants.h"

namespace movara {

namespace {

const Json *present(const std::function<const Json *()> &read)
{
    const Json *answers = read ? read() : nullptr;
    return answers && answers->is_object() ? answers : nullptr;
}

} // namespace

WorkoutGeneratorPageViewModel::WorkoutGeneratorPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_defaultQuestionnaire(defaultQuestionnaire()), m_start(build())
{
    if (m_services.makeFlow) {
        m_flow = m_services.makeFlow(m_start);
        if (m_flow)
            m_flow->setParent(this);
    }
}

Json WorkoutGeneratorPageViewModel::defaultQuestionnaire()
{
    // Whole numbers and reals stay apart as written: the generator reads the ratios as reals.
    return {
        {"workoutCreationData",
         {{"timeUnderTension", 45}, {"rest", 10}, {"theme", nullptr}, {"target", 0}, {"muscleGroups", Json::array()}}},
        {"muscleGroupPriorityRatio", questionnaire::evenMuscleGroupPriorityRatio()},
        {"mobilityMuscleGroupPriorities",
         {{"neck", 0}, {"shoulders", 1.0}, {"upper_back", 1.0}, {"lower_back_core", 1.0}, {"hips", 1.0},
          {"hamstrings", 1.0}, {"quads", 1.0}, {"ankles_calfs_shins", 0}, {"forearms_wrists", 0}}},
        {"priorities",
         {{"goals", Json::array()},
          {"strengthPriorities", {{"mainLifts", Json::array()}}},
          {"skills", Json::array()},
          {"mobility", questionnaire::defaultMobilityPriority()}}},
        {"skillStatus", questionnaire::unansweredSkillStatus()},
        {"equipment", {{"equipment", Json::array({"Box / Bench / Step / Chair / etc."})}, {"equipmentPreset", nullptr}}},
        {"schedule", {{"duration", 3}}},
    };
}

WorkoutQuestionnaireStart WorkoutGeneratorPageViewModel::build() const
{
    WorkoutQuestionnaireStart start;
    start.userId = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    // The flow fills its answers in place: it gets copies, never the stored maps themselves, so leaving it
    // without saving leaves the device's and the user's answers as they were.
    if (const Json *local = present(m_services.localQuestionnaire)) {
        start.answers = *local;
        start.source = WorkoutGeneratorAnswerSource::device;
    } else if (const Json *own = present(m_services.userQuestionnaire)) {
        start.answers = *own;
        start.source = WorkoutGeneratorAnswerSource::user;
    } else {
        start.answers = m_defaultQuestionnaire;
        start.source = WorkoutGeneratorAnswerSource::defaults;
    }
    return start;
}

} // namespace movara

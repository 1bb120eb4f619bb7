#include "components/pages/personal-program-questionnaire-page/program-record-pages.demo.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/phase-selection/phase-selection.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/warmup-config.page/warmup-config.page.h"

namespace movara {

namespace {

std::vector<AvailableSchedulePhase> demoPhases()
{
    std::vector<AvailableSchedulePhase> phases;
    for (const Json &phase : Json::parse(R"([
            {"id": "foundation", "title": "Foundation", "subtitle": "4 weeks of technique and base volume", "includedInProgram": true},
            {"id": "hypertrophy", "title": "Hypertrophy", "subtitle": "6 weeks of higher volume"},
            {"id": "strength", "title": "Strength", "subtitle": "4 weeks of heavier sets", "includedInProgram": false}])"))
        phases.push_back(AvailableSchedulePhase::fromJson(phase));
    return phases;
}

Json demoWarmupBlock(const char *id, const char *name, bool isWarmup)
{
    Json members = Json::array();
    for (const char *member : {"Arm Circles", "Cat Cow", "Deep Squat Hold"})
        members.push_back({{"type", "BASE_EXERCISE"}, {"name", member}, {"exerciseDuration", 30}});
    return {{"type", "SUPERSET_EXERCISE"}, {"id", id}, {"name", name}, {"isWarmup", isWarmup}, {"sets", 1}, {"exercises", members}};
}

std::vector<WarmupExerciseConfig> demoWarmupConfigs()
{
    return {WarmupExerciseConfig::fromJson({{"id", "upper"},
                                            {"name", "Upper Body Days"},
                                            {"description", "Used before push and pull workouts"},
                                            {"selectedOptions", Json::array({"shoulders"})},
                                            {"exercises", Json::array({demoWarmupBlock("shoulders", "Shoulder Warm-up", true),
                                                                       demoWarmupBlock("spine", "Spine Mobility", true),
                                                                       demoWarmupBlock("cardio", "Cardio Intervals", false)})}}),
            WarmupExerciseConfig::fromJson({{"id", "lower"},
                                            {"name", "Lower Body Days"},
                                            {"exercises", Json::array({demoWarmupBlock("hips", "Hip Opener", true)})}})};
}

} // namespace

ProgramRecordPagesDemo::ProgramRecordPagesDemo(QObject *parent)
    : QObject(parent), m_phases(demoPhases()), m_warmupConfigs(demoWarmupConfigs()),
      m_phasePage(new PhaseSelectionPageState(m_phases, this)),
      m_warmupListPage(new WarmupConfigListPageState(m_warmupConfigs, this)),
      // Save and back answer nobody here.
      m_singleWarmupPage(new SingleWarmupConfigPageState(m_warmupConfigs.front(), nullptr, this))
{
    m_phasePage->setShowBottomNavigation(false);
}

ProgramRecordPagesDemo::~ProgramRecordPagesDemo() = default;

} // namespace movara

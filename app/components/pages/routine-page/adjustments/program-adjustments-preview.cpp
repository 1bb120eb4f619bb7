#include "components/pages/routine-page/adjustments/program-adjustments-preview.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/routine-page/missed-workout-behavior.page.h"
#include "components/pages/routine-page/questionnaire-update-new.page.h"
#include "components/pages/routine-page/training-philosophy.page.h"

namespace movara {

namespace {

Json sampleAnswers()
{
    return Json::parse(R"({
        "priorities": {"goals": ["Bodyweight/Calisthenics Skills", "Improve Mobility", "Increase Overall Strength"],
                       "skills": ["hspu", "planche"]},
        "injuries": ["wrist", "lowerBack"],
        "philosophy": {"basicsOnly": "strict"},
        "schedule": {"selectedDays": [false, false, false, false, false, false, false], "duration": 1},
        "equipment": {"equipment": ["Pull Up Bar", "Rings"]}
    })");
}

SchedulePtr sampleSchedule()
{
    auto schedule = std::make_shared<SequentialSchedule>();
    SchedulePhase phase;
    phase.id = "base";
    phase.title = "Base";
    phase.abilityConfig = AbilityConfigGroup::fromJson({{"key", "base"}, {"name", "Base"}});
    schedule->phases = std::vector{phase};
    schedule->handleMissedWorkouts = 2;
    return schedule;
}

} // namespace

ProgramAdjustmentsPreview::ProgramAdjustmentsPreview(QObject *parent) : QObject(parent)
{
    QuestionnaireUpdatePageNewViewModel::Inputs inputs;
    inputs.questionnaire = sampleAnswers();
    inputs.availablePhases = std::vector{AvailableSchedulePhase::fromJson({{"id", "base"}, {"title", "Base"}})};
    inputs.warmupConfigs = std::vector<WarmupExerciseConfig>{};
    inputs.schedule = sampleSchedule();
    QuestionnaireUpdatePageNewViewModel::Services services;
    services.onSave = [this](const Json &, const std::vector<AvailableSchedulePhase> &, const std::vector<WarmupExerciseConfig> &) {
        record(QStringLiteral("save"));
    };
    services.askUnsavedChanges = [this] {
        record(QStringLiteral("askUnsaved"));
        return QtFuture::makeReadyFuture(m_unsavedAnswer == QLatin1String("save")      ? std::optional<bool>(true)
                                         : m_unsavedAnswer == QLatin1String("discard") ? std::optional<bool>(false)
                                                                                       : std::optional<bool>());
    };
    services.openAdvancedConfigurations = [this](std::vector<AbilityConfigGroup> &, std::vector<std::string>, auto) {
        record(QStringLiteral("advanced"));
    };
    services.close = [this] { record(QStringLiteral("close")); };
    m_page = new QuestionnaireUpdatePageNewViewModel(std::move(inputs), std::move(services), this);
    m_missedWorkoutPage = new MissedWorkoutBehaviorPageViewModel(false, 2, [this](int behavior) {
        record(QStringLiteral("behavior %1").arg(behavior));
    }, this);
    m_philosophyAnswers = new QuestionnaireAnswerMap(Json{{"philosophy", {{"supersetsWithReducedRest", "true"}}}}, this);
    m_philosophyPage = new TrainingPhilosophyPageViewModel(*m_philosophyAnswers, this);
}

ProgramAdjustmentsPreview::~ProgramAdjustmentsPreview() = default;

void ProgramAdjustmentsPreview::record(const QString &call)
{
    m_calls << call;
    emit callsChanged();
}

} // namespace movara

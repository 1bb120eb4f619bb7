#include "components/content-cards/personal-program-workout-duration.view-model.h"

#include "blocs/questionnaire-answer-map.h"
#include "i18n/translations.generated.h"
#include "utils/questionnaire/questionnaire-utils.h"

namespace movara {

namespace {

QString minutesOrOpen(const std::optional<int64_t> &minutes)
{
    return minutes ? QString::number(*minutes) + QStringLiteral(" min")
                   : currentTree().program()->workoutDurationCard()->tbd();
}

} // namespace

WorkoutDurationSummary WorkoutDurationSummary::of(const Json &questionnaire, bool isSingleWorkout)
{
    namespace q = movara::questionnaire;
    const auto *texts = currentTree().program()->workoutDurationCard();
    const int64_t workout = q::getWorkoutDurationInt(questionnaire).value_or(0);
    const std::optional<int64_t> mobility = q::getMobilityDurationInt(questionnaire);
    const std::optional<int64_t> handstand = q::getHandstandDurationInt(questionnaire);
    const bool mobilityOnWorkoutDays = q::hasMobilityOnWorkoutDays(questionnaire, isSingleWorkout);
    const bool mobilityOnOffDays = q::hasMobilityOnOffDays(questionnaire, isSingleWorkout);
    const bool handstandOnWorkoutDays = q::hasHandstandOnWorkoutDays(questionnaire, isSingleWorkout);
    const bool handstandOnOffDays = q::hasHandstandOnOffDays(questionnaire, isSingleWorkout);
    const Json *excludingValue = nullptr;
    if (questionnaire.is_object() && questionnaire.contains("schedule") && questionnaire["schedule"].is_object() &&
        questionnaire["schedule"].contains("durationExcludingMobilityAndHandstand"))
        excludingValue = &questionnaire["schedule"]["durationExcludingMobilityAndHandstand"];
    const bool excluding = excludingValue && excludingValue->is_boolean() && excludingValue->get<bool>();
    const bool someOpen = !mobility || !handstand;

    WorkoutDurationSummary summary;
    // A duration that includes the other parts leaves conditioning open while one of them is.
    const int64_t conditioning = excluding ? workout : workout - mobility.value_or(0) - handstand.value_or(0);
    if (excluding || !someOpen)
        summary.conditioning = conditioning;
    summary.totalIsOpen = excluding && someOpen;
    const int64_t mobilityPart = mobilityOnWorkoutDays ? mobility.value_or(0) : 0;
    const int64_t handstandPart = handstandOnWorkoutDays ? handstand.value_or(0) : 0;
    summary.total = conditioning + mobilityPart + handstandPart;
    summary.offDayMinutes = (mobilityOnOffDays ? mobility.value_or(0) : 0) + (handstandOnOffDays ? handstand.value_or(0) : 0);

    summary.heading = summary.total < 1
                          ? QStringLiteral("Workout duration")
                          : QString::number(summary.total) + (summary.totalIsOpen ? QStringLiteral("+?") : QString()) +
                                QLatin1Char(' ') + texts->minutesTotal() + QLatin1Char(' ') + texts->workoutDuration();

    if (q::hasGeneralConditioning(questionnaire))
        summary.chips.push_back({texts->conditioning(), minutesOrOpen(summary.conditioning),
                                 QStringLiteral("assets/icons/dumbbell.svg")});
    if (q::hasMobility(questionnaire) && mobilityOnWorkoutDays)
        summary.chips.push_back({texts->mobility(), minutesOrOpen(mobility), QStringLiteral("assets/icons/mobility.svg")});
    if (q::hasHandstand(questionnaire) && handstandOnWorkoutDays)
        summary.chips.push_back(
            {texts->handstand(), minutesOrOpen(handstand), QStringLiteral("assets/icons/handstand.svg")});

    const QString mobilityText = mobilityOnOffDays ? texts->mobility() + QLatin1Char(' ') + minutesOrOpen(mobility) : QString();
    const QString handstandText =
        handstandOnOffDays ? texts->handstand() + QLatin1Char(' ') + minutesOrOpen(handstand) : QString();
    summary.offDayParts = mobilityText + QLatin1Char(' ') +
                          (mobilityOnOffDays && handstandOnOffDays ? QStringLiteral("+") : QString()) +
                          QLatin1Char(' ') + handstandText;
    return summary;
}

PersonalProgramWorkoutDurationViewModel::PersonalProgramWorkoutDurationViewModel(QObject *parent) : QObject(parent)
{
    recompute();
}

void PersonalProgramWorkoutDurationViewModel::setQuestionnaire(const QVariantMap &questionnaire)
{
    m_questionnaire = questionnaire;
    recompute();
}

void PersonalProgramWorkoutDurationViewModel::setIsSingleWorkout(bool value)
{
    if (m_isSingleWorkout == value)
        return;
    m_isSingleWorkout = value;
    recompute();
}

void PersonalProgramWorkoutDurationViewModel::recompute()
{
    m_summary = WorkoutDurationSummary::of(QuestionnaireAnswerMap::fromVariant(m_questionnaire), m_isSingleWorkout);
    emit changed();
}

QVariantList PersonalProgramWorkoutDurationViewModel::chips() const
{
    QVariantList chips;
    for (const auto &chip : m_summary.chips)
        chips.append(QVariantMap{{"label", chip.label}, {"value", chip.value}, {"iconAsset", chip.iconAsset}});
    return chips;
}

QString PersonalProgramWorkoutDurationViewModel::offDayTitle() const
{
    return currentTree().program()->workoutDurationCard()->offDay(QString::number(m_summary.offDayMinutes));
}

} // namespace movara

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/handstand-status-questions/handstand-schedule.questions.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"
#include "utils/logging.h"
#include "models/questionnaire-weekdays.h"
#include "models/services/model-services.h"

namespace movara::handstand_status_questions {

using schedule_questions_v4::intAnswer;

namespace {

Json &sectionOf(Json &answers, const char *outer, const char *inner)
{
    if (!answers.is_object())
        answers = Json::object();
    Json &first = answers[outer];
    if (!first.is_object())
        first = Json::object();
    Json &second = first[inner];
    if (!second.is_object())
        second = Json::object();
    return second;
}

bool hasSection(const Json &answers, const char *outer, const char *inner)
{
    if (!answers.is_object() || !answers.contains(outer) || !answers[outer].is_object())
        return false;
    const Json &first = answers[outer];
    return first.contains(inner) && first[inner].is_object();
}

/// The days in today's form for an earlier "offDays"; none for a value of no meaning.
std::optional<int> convertedOffDays(const Json &answers)
{
    const auto earlier = intAnswer(answers, {"skillStatus", "handstandStatus", "offDays"});
    if (!earlier || intAnswer(answers, {"skillStatus", "handstandStatus", "handstandOffDays"}))
        return std::nullopt;
    const Json &stored = answers["skillStatus"]["handstandStatus"];
    if (stored.contains("handstandOffDays") && !stored["handstandOffDays"].is_null())
        return std::nullopt;
    switch (*earlier) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 2;
    default: return std::nullopt;
    }
}

} // namespace

bool needsHandstandDaysPrepared(const Json &answers)
{
    return !hasSection(answers, "skillStatus", "handstandStatus") || convertedOffDays(answers).has_value();
}

void prepareHandstandDays(Json &answers)
{
    Json &status = sectionOf(answers, "skillStatus", "handstandStatus");
    if (const auto days = convertedOffDays(answers))
        status["handstandOffDays"] = *days;
}

void setHandstandOffDays(Json &answers, int choice)
{
    sectionOf(answers, "skillStatus", "handstandStatus")["handstandOffDays"] = choice;
}

void setHandstandSpecifyDuration(Json &answers, int choice)
{
    sectionOf(answers, "priorities", "handstand")["specifyDuration"] = choice;
}

void setHandstandSessionLength(Json &answers, int index)
{
    Json &handstand = sectionOf(answers, "priorities", "handstand");
    handstand["handstandSessionLength"] = index;
    Logger::named("Questionnaire").fine("handstandSessionLength: " + std::to_string(index) + " " +
                                            handstand["handstandSessionLength"].dump());
}

HandstandScheduleQuestionsState::HandstandScheduleQuestionsState(QObject *parent) : AnswerMapView(parent)
{
    connect(this, &AnswerMapView::changed, this, &HandstandScheduleQuestionsState::prepare);
}

void HandstandScheduleQuestionsState::prepare()
{
    // Writes only while something is missing, so the change it makes does not come round again.
    if (needsHandstandDaysPrepared(map()))
        change(prepareHandstandDays);
}

int HandstandScheduleQuestionsState::offDaysIndex() const
{
    return intAnswer(map(), {"skillStatus", "handstandStatus", "handstandOffDays"}).value_or(-1);
}

int HandstandScheduleQuestionsState::specifyDurationIndex() const
{
    return intAnswer(map(), {"priorities", "handstand", "specifyDuration"}).value_or(-1);
}

int HandstandScheduleQuestionsState::sessionLengthIndex() const
{
    return intAnswer(map(), {"priorities", "handstand", "handstandSessionLength"}).value_or(-1);
}

bool HandstandScheduleQuestionsState::hasCustomSplit() const
{
    return movara::hasCustomSplit(map());
}

QString HandstandScheduleQuestionsState::sessionLengthHint() const
{
    return schedule_questions_v4::durationExcludingMobilityAndHandstand(map())
               ? QString::fromStdString(services::text("questionnaire.schedule.inAdditionToWorkoutDuration"))
               : QString();
}

QStringList HandstandScheduleQuestionsState::sessionLengthLabels() const
{
    return {QStringLiteral("5 min."),  QStringLiteral("10 min."), QStringLiteral("15 min."),
            QStringLiteral("20 min."), QStringLiteral("25 min."), QStringLiteral("30 min.")};
}

QVariantMap HandstandScheduleQuestionsState::answers() const
{
    return QuestionnaireAnswerMap::toVariant(map()).toMap();
}

void HandstandScheduleQuestionsState::chooseOffDays(int choice)
{
    change([choice](Json &map) { setHandstandOffDays(map, choice); });
}

void HandstandScheduleQuestionsState::chooseSpecifyDuration(int choice)
{
    change([choice](Json &map) { setHandstandSpecifyDuration(map, choice); });
}

void HandstandScheduleQuestionsState::chooseSessionLength(int index)
{
    change([index](Json &map) { setHandstandSessionLength(map, index); });
}

} // namespace movara::handstand_status_questions

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/mobility-questions-v4/mobility-scheduling.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"
#include "models/questionnaire-weekdays.h"
#include "models/services/model-services.h"

namespace movara::mobility_questions_v4 {

using schedule_questions_v4::intAnswer;

namespace {

/// The mobility section, made on the way when `create`; none when it is missing and not to be made.
Json *mobilitySection(Json &answers, bool create)
{
    if (!answers.is_object()) {
        if (!create)
            return nullptr;
        answers = Json::object();
    }
    Json *at = &answers;
    for (const char *key : {"priorities", "mobility"}) {
        auto it = at->find(key);
        if (it == at->end() || !it->is_object()) {
            if (!create)
                return nullptr;
            (*at)[key] = Json::object();
            it = at->find(key);
        }
        at = &*it;
    }
    return at;
}

const Json &noMobilityAnswers()
{
    static const Json empty = Json::object();
    return empty;
}

} // namespace

bool hasAllAnswers(const Json &answers)
{
    if (!intAnswer(answers, {"priorities", "mobility", "mobilityOffDays"}))
        return false;
    const auto specify = intAnswer(answers, {"priorities", "mobility", "specifyDuration"});
    return specify == 1 ||
           (specify == 0 && intAnswer(answers, {"priorities", "mobility", "mobilitySessionLength"}).has_value());
}

void setMobilityOffDays(Json &answers, int choice)
{
    (*mobilitySection(answers, true))["mobilityOffDays"] = choice;
}

void setMobilitySpecifyDuration(Json &answers, int choice)
{
    if (Json *mobility = mobilitySection(answers, false))
        (*mobility)["specifyDuration"] = choice;
}

void setMobilitySessionLength(Json &answers, int index)
{
    (*mobilitySection(answers, true))["mobilitySessionLength"] = index;
}

ProgramMobilitySchedulingPageV4State::ProgramMobilitySchedulingPageV4State(QObject *parent)
    : QuestionnaireInputPage(parent)
{
    // Every write changes what is shown, not only whether the page is answered.
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        if (QuestionnaireAnswerMap *answers = questionnaire())
            connect(answers, &QuestionnaireAnswerMap::changed, this, &QuestionnaireInputPage::answeredChanged,
                    Qt::UniqueConnection);
    });
}

const Json &ProgramMobilitySchedulingPageV4State::map() const
{
    return questionnaire() ? questionnaire()->answers() : noMobilityAnswers();
}

int ProgramMobilitySchedulingPageV4State::offDaysIndex() const
{
    return intAnswer(map(), {"priorities", "mobility", "mobilityOffDays"}).value_or(-1);
}

int ProgramMobilitySchedulingPageV4State::specifyDurationIndex() const
{
    return intAnswer(map(), {"priorities", "mobility", "specifyDuration"}).value_or(-1);
}

int ProgramMobilitySchedulingPageV4State::sessionLengthIndex() const
{
    return intAnswer(map(), {"priorities", "mobility", "mobilitySessionLength"}).value_or(-1);
}

bool ProgramMobilitySchedulingPageV4State::showCustomSplitWarning() const
{
    return hasCustomSplit(map());
}

QString ProgramMobilitySchedulingPageV4State::sessionLengthNote() const
{
    return schedule_questions_v4::durationExcludingMobilityAndHandstand(map())
               ? QString::fromStdString(services::text("questionnaire.schedule.inAdditionToWorkoutDuration"))
               : QString();
}

QVariantMap ProgramMobilitySchedulingPageV4State::answers() const
{
    return QuestionnaireAnswerMap::toVariant(map()).toMap();
}

void ProgramMobilitySchedulingPageV4State::change(void (*write)(Json &, int), int value)
{
    if (QuestionnaireAnswerMap *answers = questionnaire())
        answers->edit([write, value](Json &map) { write(map, value); });
}

void ProgramMobilitySchedulingPageV4State::chooseOffDays(int choice)
{
    change(setMobilityOffDays, choice);
}

void ProgramMobilitySchedulingPageV4State::chooseSpecifyDuration(int choice)
{
    change(setMobilitySpecifyDuration, choice);
}

void ProgramMobilitySchedulingPageV4State::chooseSessionLength(int index)
{
    change(setMobilitySessionLength, index);
}

bool ProgramMobilitySchedulingPageV4State::isAnswered() const
{
    return questionnaire() && hasAllAnswers(questionnaire()->answers());
}

} // namespace movara::mobility_questions_v4

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/experience-questions-v4/program-user-experience.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "models/services/model-services.h"

namespace movara::experience_questions_v4 {

namespace {

int storedIndex(const QuestionnaireAnswerMap *answers, const QuestionnaireAnswerMap::Path &path, int count)
{
    return storedOptionIndex(answers ? answers->get(path) : nullptr, count);
}

bool holds(const QuestionnaireAnswerMap *answers, const QuestionnaireAnswerMap::Path &path)
{
    const Json *value = answers ? answers->get(path) : nullptr;
    return value && !value->is_null();
}

const QuestionnaireAnswerMap::Path kLevel{"experience", "experienceAssessment"};
const QuestionnaireAnswerMap::Path kRecent{"experience", "recentTraining"};
const QuestionnaireAnswerMap::Path kInjuries{"hasInjuries"};

} // namespace

ProgramUserExperiencePageState::ProgramUserExperiencePageState(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        if (QuestionnaireAnswerMap *map = questionnaire())
            connect(map, &QuestionnaireAnswerMap::changed, this, &ProgramUserExperiencePageState::changed,
                    Qt::UniqueConnection);
        emit changed();
    });
}

int ProgramUserExperiencePageState::experienceAssessment() const
{
    return storedIndex(questionnaire(), kLevel, 4);
}

int ProgramUserExperiencePageState::recentTraining() const
{
    return storedIndex(questionnaire(), kRecent, 2);
}

int ProgramUserExperiencePageState::hasInjuries() const
{
    return storedIndex(questionnaire(), kInjuries, 2);
}

QStringList ProgramUserExperiencePageState::recentTrainingSubtitles() const
{
    // Starting from scratch is what the accustomation phase is for; someone who has been training starts
    // without it. The stored index is the option's either way.
    return {QString::fromStdString(services::text("questionnaire.experience.programStartsWithAccustomationPhase")),
            QString::fromStdString(services::text("questionnaire.experience.programStartsWithoutAccustomationPhase"))};
}

bool ProgramUserExperiencePageState::isAnswered() const
{
    const Json *section = questionnaire() ? questionnaire()->get({"experience"}) : nullptr;
    return section && section->is_object() && holds(questionnaire(), kLevel) && holds(questionnaire(), kRecent);
}

void ProgramUserExperiencePageState::answerExperience(int index)
{
    if (QuestionnaireAnswerMap *map = questionnaire(); map && index >= 0 && index <= 3) {
        map->set(kLevel, index);
        advanceWhenComplete();
    }
}

void ProgramUserExperiencePageState::answerRecentTraining(int index)
{
    if (QuestionnaireAnswerMap *map = questionnaire(); map && index >= 0 && index <= 1) {
        map->set(kRecent, index);
        advanceWhenComplete();
    }
}

void ProgramUserExperiencePageState::answerInjuries(int index)
{
    QuestionnaireAnswerMap *map = questionnaire();
    if (!map || index < 0 || index > 1)
        return;
    map->edit([index](Json &answers) {
        answers["hasInjuries"] = index;
        // Injury-free: the locations chosen earlier no longer hold.
        if (index == 1)
            answers["injuries"] = Json::array();
    });
    advanceWhenComplete();
}

void ProgramUserExperiencePageState::advanceWhenComplete()
{
    if (holds(questionnaire(), kLevel) && holds(questionnaire(), kRecent) && holds(questionnaire(), kInjuries))
        handleAnswer();
}

} // namespace movara::experience_questions_v4

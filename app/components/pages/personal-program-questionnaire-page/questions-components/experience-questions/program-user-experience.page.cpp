#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/program-user-experience.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"

namespace movara::questions_components {

namespace {

const QuestionnaireAnswerMap::Path kLevel{"experience", "experienceAssessment"};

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
    return storedOptionIndex(questionnaire() ? questionnaire()->get(kLevel) : nullptr, 4);
}

QString ProgramUserExperiencePageState::title() const
{
    return QStringLiteral("How experienced in resistance training/weight lifting are you?");
}

QStringList ProgramUserExperiencePageState::options() const
{
    return {QStringLiteral("Beginner"), QStringLiteral("Intermediate"), QStringLiteral("Advanced"), QStringLiteral("Expert")};
}

QStringList ProgramUserExperiencePageState::optionSubtitles() const
{
    return {QStringLiteral("Never trained before or just started training"),
            QStringLiteral("Have trained for a few weeks/months but still not very confident in what you are doing"),
            QStringLiteral("Have trained for at least 1 year and know what you're doing"),
            QStringLiteral("Trained for multiple years and know what you're doing")};
}

bool ProgramUserExperiencePageState::isAnswered() const
{
    const Json *value = questionnaire() ? questionnaire()->get(kLevel) : nullptr;
    return value && !value->is_null();
}

void ProgramUserExperiencePageState::choose(int index)
{
    QuestionnaireAnswerMap *map = questionnaire();
    if (!map || index < 0 || index > 3)
        return;
    map->set(kLevel, index);
    handleAnswer();
}

void ProgramUserExperiencePageState::goNext() const
{
    if (actions() && actions()->hasNext())
        actions()->next();
}

} // namespace movara::questions_components

#include "components/pages/routine-page/training-philosophy.page.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

TrainingPhilosophyPageViewModel::TrainingPhilosophyPageViewModel(QuestionnaireAnswerMap &questionnaire, QObject *parent)
    : QObject(parent), m_questionnaire(questionnaire)
{
    const Json *philosophy = m_questionnaire.get({"philosophy"});
    if (!philosophy || philosophy->is_null())
        m_questionnaire.set({"philosophy"}, Json::object());
    connect(&m_questionnaire, &QuestionnaireAnswerMap::changed, this, &TrainingPhilosophyPageViewModel::changed);
}

QString TrainingPhilosophyPageViewModel::basicsOnly() const
{
    const Json *basics = m_questionnaire.get({"philosophy", "basicsOnly"});
    if (basics && (*basics == "strict" || *basics == "expanded"))
        return QString::fromStdString(basics->get<std::string>());
    return {};
}

bool TrainingPhilosophyPageViewModel::supersetsWithReducedRest() const
{
    const Json *on = m_questionnaire.get({"philosophy", "supersetsWithReducedRest"});
    return on && on->is_boolean() && on->get<bool>();
}

void TrainingPhilosophyPageViewModel::setBasicsOnly(const QString &choice)
{
    const bool known = choice == QLatin1String("strict") || choice == QLatin1String("expanded");
    m_questionnaire.set({"philosophy", "basicsOnly"}, known ? Json(choice.toStdString()) : Json(nullptr));
}

void TrainingPhilosophyPageViewModel::setSupersetsWithReducedRest(bool on)
{
    m_questionnaire.set({"philosophy", "supersetsWithReducedRest"}, on);
}

} // namespace movara

#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-questionnaire.page-states.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-questionnaire.pages.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"

#include <QVariantMap>

namespace movara::holmgard_questionnaire {

namespace {

const QuestionnaireAnswerMap::Path kHolmgardGoals{"priorities", "goals"};

/// Reports every write of the page's map as a change of what the page shows.
template <typename Page, typename Signal> void followHolmgardAnswers(Page *page, Signal changed)
{
    QObject::connect(page, &QuestionnaireInputPage::questionnaireChanged, page, [page, changed] {
        if (QuestionnaireAnswerMap *map = page->questionnaire()) {
            QObject::connect(map, &QuestionnaireAnswerMap::changed, page, changed, Qt::UniqueConnection);
        }
        (page->*changed)();
    });
}

} // namespace

HolmgardGoalSelectionState::HolmgardGoalSelectionState(QObject *parent) : QuestionnaireInputPage(parent)
{
    followHolmgardAnswers(this, &HolmgardGoalSelectionState::selectionChanged);
}

void HolmgardGoalSelectionState::setPhysique(bool physique)
{
    if (m_physique == physique)
        return;
    m_physique = physique;
    emit optionsChanged();
}

QString HolmgardGoalSelectionState::title() const
{
    return m_physique ? QStringLiteral("Any specific Physique Goals?") : QStringLiteral("What are your Fitness Goals");
}

QVariantList HolmgardGoalSelectionState::options() const
{
    QVariantList rows;
    for (const HolmgardGoalOption &goal : m_physique ? physiqueGoals() : fitnessGoals())
        rows.append(QVariantMap{{"key", QString::fromUtf8(goal.key)}, {"label", QString::fromUtf8(goal.label)}});
    return rows;
}

QStringList HolmgardGoalSelectionState::selectedKeys() const
{
    QStringList keys;
    if (questionnaire())
        for (const std::string &goal : chosenGoals(questionnaire()->answers()))
            keys.append(QString::fromStdString(goal));
    return keys;
}

void HolmgardGoalSelectionState::toggleGoal(const QString &key)
{
    if (QuestionnaireAnswerMap *map = questionnaire())
        map->toggle(kHolmgardGoals, key.toStdString());
}

bool HolmgardGoalSelectionState::isAnswered() const
{
    return questionnaire() && !chosenGoals(questionnaire()->answers()).empty();
}

HolmgardIncludeChoiceState::HolmgardIncludeChoiceState(QObject *parent) : QuestionnaireInputPage(parent)
{
    followHolmgardAnswers(this, &HolmgardIncludeChoiceState::selectionChanged);
}

void HolmgardIncludeChoiceState::setAnswerPath(const QString &path)
{
    if (m_answerPath == path)
        return;
    m_answerPath = path;
    emit selectionChanged();
}

int HolmgardIncludeChoiceState::selectedIndex() const
{
    if (!questionnaire() || m_answerPath.isEmpty())
        return -1;
    return storedOptionIndex(questionnaire()->get(QuestionnaireAnswerMap::path(m_answerPath)), 2);
}

void HolmgardIncludeChoiceState::choose(int index)
{
    QuestionnaireAnswerMap *map = questionnaire();
    if (!map || m_answerPath.isEmpty() || index < 0 || index > 1)
        return;
    // The flow builds its page list again from this write before the move, so the next page is the one the
    // answer calls for.
    map->set(QuestionnaireAnswerMap::path(m_answerPath), index);
    if (actions() && actions()->hasNext())
        actions()->next();
}

} // namespace movara::holmgard_questionnaire

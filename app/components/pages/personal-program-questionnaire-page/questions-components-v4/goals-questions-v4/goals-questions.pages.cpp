#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goals-questions.pages.h"

#include "models/services/model-services.h"
#include "utils/values.h"

#include <QVariantMap>

namespace movara::goals_questions_v4 {

namespace {

QString textOf(std::string_view key)
{
    return QString::fromStdString(services::text(key));
}

QString titleOf(const ValueTextKeys &table, const char *value)
{
    return QString::fromStdString(table.titleOf(value).value_or(value));
}

} // namespace

const std::vector<GoalOption> &quillonGoals()
{
    static const std::vector<GoalOption> goals{
        {"Build Muscle", "", "assets/icons/exercise.svg"},
        {"Increase Overall Strength", "", "assets/icons/barbell.svg"},
        {"Loose Weight", "", "assets/icons/scale.svg"},
        {"Improve Main Lifts", "questionnaire.goals.powerliftingSubtitle", "assets/icons/powerlift.svg"},
        {"Improve Mobility", "questionnaire.goals.improveMobilitySubtitle", "assets/icons/stretch.svg"},
    };
    return goals;
}

const std::vector<MainLiftOption> &quillonMainLifts()
{
    // Paths, not addresses: the preview host is a setting and is put in front when a card loads.
    static const ExercisePreviewThumbnails pictures{"/"};
    static const std::vector<MainLiftOption> lifts{
        {"Bench Press", pictures.BENCH_PRESS()},        {"Barbell Squat", pictures.BARBELL_BACK_SQUAT()},
        {"Deadlift", pictures.DEADLIFT()},              {"Military Press", pictures.MILITARY_PRESS()},
        {"Pull Ups", pictures.PULL_UPS()},              {"Dips", pictures.DIPS()},
    };
    return lifts;
}

ProgramGoalSelectionPageState::ProgramGoalSelectionPageState(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("priorities.goals"), Choice::Required, parent)
{
}

void ProgramGoalSelectionPageState::setQuestionTitle(const QString &title)
{
    if (title == m_questionTitle)
        return;
    m_questionTitle = title;
    emit questionTitleChanged();
}

QString ProgramGoalSelectionPageState::title() const
{
    return m_questionTitle.isEmpty() ? textOf("questionnaire.goals.whatAreYourGoals") : m_questionTitle;
}

QVariantList ProgramGoalSelectionPageState::options() const
{
    QVariantList rows;
    for (const GoalOption &goal : quillonGoals())
        rows.append(QVariantMap{{"key", QString::fromLatin1(goal.value)},
                                {"title", titleOf(GeneralGoals::valueTitleMap(), goal.value)},
                                {"subtitle", *goal.subtitleKey ? textOf(goal.subtitleKey) : QString()},
                                {"icon", QString::fromLatin1(goal.icon)}});
    return rows;
}

ProgramMainLiftSelectionPageV4State::ProgramMainLiftSelectionPageV4State(QObject *parent)
    : QuestionnaireListAnswerPage(QStringLiteral("priorities.strengthPriorities.mainLifts"), Choice::Optional, parent)
{
}

QVariantList ProgramMainLiftSelectionPageV4State::options() const
{
    QVariantList rows;
    for (const MainLiftOption &lift : quillonMainLifts())
        rows.append(QVariantMap{{"key", QString::fromLatin1(lift.value)},
                                {"title", titleOf(MAIN_LIFTS::valueTitleMap(), lift.value)},
                                {"imageUrl", QString::fromStdString(lift.picture)}});
    return rows;
}

} // namespace movara::goals_questions_v4

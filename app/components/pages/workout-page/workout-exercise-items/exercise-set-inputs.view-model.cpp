#include "components/pages/workout-page/workout-exercise-items/exercise-set-inputs.view-model.h"

#include "components/pages/workout-page/workout-exercise-items/progressive-overload-assistant-explanation.view-model.h"
#include "components/pages/workout-page/workout-exercise-items/set-input-view.component.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/player-state.h"
#include "i18n/translations.generated.h"
#include "utils/utils.h"

#include <QQmlEngine>

namespace movara {

ExerciseSetInputsViewModel::ExerciseSetInputsViewModel(BaseExercisePlayer &player, AppSettings &settings,
                                                       int64_t index, std::unique_ptr<ITickSource> weightTimer,
                                                       std::unique_ptr<ITickSource> settleTimer, QObject *parent)
    : QObject(parent), m_player(&player), m_settings(settings),
      m_row(player, settings, index, std::move(weightTimer), std::move(settleTimer))
{
    connect(&player.playerState(), &PlayerState::stateChanged, this, &ExerciseSetInputsViewModel::changed);
}

bool ExerciseSetInputsViewModel::isLast() const
{
    return m_player && m_row.index() == static_cast<int64_t>(m_player->baseExercise().sets.size()) - 1;
}

bool ExerciseSetInputsViewModel::isCompleted() const
{
    ExerciseSet *set = m_row.set();
    return set && set->isCompleted();
}

QString ExerciseSetInputsViewModel::repText() const
{
    const ExerciseSet *set = m_row.set();
    return set ? repsToInput(set->reps) : QString();
}

QString ExerciseSetInputsViewModel::repHint() const
{
    const ExerciseSet *set = m_row.set();
    if (set && set->isAutoFilled == true && set->recommendedReps && !set->reps)
        return repsToInput(set->recommendedReps);
    return m_player ? QString::fromStdString(m_player->baseExercise().getPreset().getMetric()) : QString();
}

QString ExerciseSetInputsViewModel::weightText() const
{
    const ExerciseSet *set = m_row.set();
    return set && set->weight ? QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(*set->weight)) : QString();
}

QString ExerciseSetInputsViewModel::hintMarkup() const
{
    // The recommendation is the assistant's own sentence and is never read as markup.
    return hintText().toHtmlEscaped() + QStringLiteral(" <u>") + currentTree().workout()->learnMore().toHtmlEscaped()
        + QStringLiteral("</u>");
}

QString ExerciseSetInputsViewModel::hintButton() const
{
    switch (m_row.hintDirection()) {
    case ProgressiveOverloadAssistantHints::Direction::progress:
        return QStringLiteral("progress");
    case ProgressiveOverloadAssistantHints::Direction::regress:
        return QStringLiteral("regress");
    case ProgressiveOverloadAssistantHints::Direction::none:
        break;
    }
    return {};
}

QObject *ExerciseSetInputsViewModel::makeExplanation()
{
    if (!m_player)
        return nullptr;
    // Owned by the row: the sheet lives no longer than the row it was opened from.
    auto *explanation = new ProgressiveOverloadAssistantExplanationViewModel(*m_player, m_settings, m_row.index(),
                                                                            m_openProfileEditor, this);
    QQmlEngine::setObjectOwnership(explanation, QQmlEngine::CppOwnership);
    return explanation;
}

void ExerciseSetInputsViewModel::play()
{
    if (m_player)
        m_player->startSet(m_row.index());
}

QVariantList ExerciseSetInputsViewModel::headingPills() const
{
    QVariantList pills;
    for (const SetHeadingPill &pill : m_row.headingPills())
        pills.append(QVariantMap{{"icon", pill.icon}, {"text", pill.text}, {"fill", pill.fill}});
    return pills;
}

QColor ExerciseSetInputsViewModel::bandColor() const
{
    const auto color = m_row.bandColor();
    return color ? QColor::fromRgba(*color) : QColor(Qt::transparent);
}

QVariantList ExerciseSetInputsViewModel::bandChoices() const
{
    QVariantList choices;
    for (const SetBandChoice &choice : m_row.bandChoices())
        choices.append(QVariantMap{
            {"label", choice.label}, {"color", QColor::fromRgba(choice.color)}, {"isSelected", choice.isSelected}});
    return choices;
}

void ExerciseSetInputsViewModel::openNote()
{
    if (m_openNote && m_row.set())
        m_openNote(m_row.notePageOptions(nullptr));
}

void ExerciseSetInputsViewModel::remove()
{
    if (m_player)
        m_player->removeSet(m_row.index());
}

} // namespace movara

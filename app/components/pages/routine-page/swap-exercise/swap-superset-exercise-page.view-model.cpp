#include "components/pages/routine-page/swap-exercise/swap-superset-exercise-page.view-model.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

QString pageText(std::string_view key, const IRecordTexts::Arguments &arguments = {})
{
    return QString::fromStdString(arguments.empty() ? services::text(key) : services::text(key, arguments));
}

} // namespace

SwapSupersetExercisePageViewModel::SwapSupersetExercisePageViewModel(
    SupersetExerciseRoutine exercise, OnSelect onSelect, std::optional<std::vector<SupersetExerciseRoutine>> candidates,
    QObject *parent)
    : QObject(parent), m_exercise(std::move(exercise)), m_onSelect(std::move(onSelect)), m_candidatesGiven(candidates.has_value())
{
    if (candidates) {
        m_candidates = std::move(*candidates);
        m_optionCount = int(m_candidates.size());
        return;
    }
    // Every alternative counts as an option, though only the superset blocks among them are offered.
    const auto &alternatives = m_exercise.alternativeExercises;
    m_optionCount = alternatives ? int(alternatives->size()) : 0;
    for (const auto &alternative : alternatives.value_or(ExerciseRoutineList{}))
        if (const auto *block = dynamic_cast<const SupersetExerciseRoutine *>(alternative.get()))
            m_candidates.push_back(*block);
}

QString SwapSupersetExercisePageViewModel::name() const
{
    return QString::fromStdString(m_exercise.localizedName());
}

QString SwapSupersetExercisePageViewModel::title() const
{
    return pageText("app.swapSupersetExercisePage.title");
}

QString SwapSupersetExercisePageViewModel::instruction() const
{
    return pageText("app.swapSupersetExercisePage.instruction", {{"exerciseName", name().toStdString()}});
}

QString SwapSupersetExercisePageViewModel::replaceInAllText() const
{
    return pageText("app.swapSupersetExercisePage.replaceInAllWorkoutsQuestion", {{"exerciseName", name().toStdString()}});
}

QString SwapSupersetExercisePageViewModel::countText() const
{
    return pageText("app.swapSupersetExercisePage.optionsAvailable", {{"n", std::to_string(m_optionCount)}});
}

QString SwapSupersetExercisePageViewModel::notYetSupportedText() const
{
    return pageText("app.swapSupersetExercisePage.notYetSupported");
}

QString SwapSupersetExercisePageViewModel::currentText() const
{
    return pageText("app.swapSupersetExercisePage.current");
}

QString SwapSupersetExercisePageViewModel::selectText() const
{
    return pageText("app.swapSupersetExercisePage.select");
}

QVariantList SwapSupersetExercisePageViewModel::entries() const
{
    QVariantList entries;
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        const SupersetExerciseRoutine &candidate = m_candidates[i];
        QStringList members;
        for (const auto &member : candidate.exercises)
            if (member)
                members << QString::fromStdString(member->localizedName());
        entries.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(candidate.localizedName())},
                                   {QStringLiteral("members"), members},
                                   {QStringLiteral("isWarmup"), candidate.isWarmup.value_or(false)},
                                   {QStringLiteral("expanded"), m_expandedIndex == int(i)},
                                   {QStringLiteral("isCurrent"), candidate.id == m_exercise.id}});
    }
    return entries;
}

void SwapSupersetExercisePageViewModel::toggleReplaceInAll()
{
    m_replaceInAllWorkouts = !m_replaceInAllWorkouts;
    emit changed();
}

void SwapSupersetExercisePageViewModel::toggleExpanded(int index)
{
    if (index < 0 || size_t(index) >= m_candidates.size())
        return;
    m_expandedIndex = m_expandedIndex == index ? std::nullopt : std::optional<int>(index);
    emit changed();
}

void SwapSupersetExercisePageViewModel::select(int index)
{
    if (index < 0 || size_t(index) >= m_candidates.size())
        return;
    const SupersetExerciseRoutine &candidate = m_candidates[size_t(index)];
    // The current block offers no Select, and only warm-up blocks can be chosen.
    if (candidate.id == m_exercise.id || !candidate.isWarmup.value_or(false) || !m_onSelect)
        return;
    m_onSelect(candidate, m_replaceInAllWorkouts);
}

} // namespace movara

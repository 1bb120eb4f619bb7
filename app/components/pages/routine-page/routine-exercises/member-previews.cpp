#include "components/pages/routine-page/routine-exercises/member-previews.h"

#include "components/pages/routine-page/routine-exercise-list.list-model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

namespace movara {

namespace {

template <typename Group> QVariantList memberPreviewsOf(const Group &group)
{
    QVariantList list;
    for (const auto &member : group.exercises) {
        if (!member)
            continue;
        list.append(QVariantMap{{QStringLiteral("exercise"), QVariant::fromValue(ExerciseHandle::plan(member))},
                                {QStringLiteral("kind"), RoutineExerciseListModel::kindOf(*member)},
                                {QStringLiteral("id"), QString::fromStdString(member->id)}});
    }
    return list;
}

const AlternativesExerciseRoutine *alternativesOf(const ExerciseHandle &group)
{
    return dynamic_cast<const AlternativesExerciseRoutine *>(group.plan());
}

} // namespace

QVariantList groupMembers(const ExerciseHandle &group)
{
    if (const auto *superset = dynamic_cast<const SupersetExerciseRoutine *>(group.plan()))
        return memberPreviewsOf(*superset);
    if (const auto *alternatives = alternativesOf(group))
        return memberPreviewsOf(*alternatives);
    return {};
}

QString groupName(const ExerciseHandle &group)
{
    const ExerciseRoutine *exercise = group.plan();
    return exercise ? QString::fromStdString(exercise->localizedName()) : QString();
}

QVariant AlternativesPreviewState::selectedExercise(const ExerciseHandle &group) const
{
    const auto *alternatives = alternativesOf(group);
    if (!alternatives || !alternatives->selectedExercise)
        return {};
    return QVariant::fromValue(static_cast<int>(*alternatives->selectedExercise));
}

QStringList AlternativesPreviewState::explanations(const ExerciseHandle &group) const
{
    QStringList list;
    if (const auto *alternatives = alternativesOf(group); alternatives && alternatives->exerciseExplanations)
        for (const auto &text : *alternatives->exerciseExplanations)
            list.append(QString::fromStdString(text));
    return list;
}

bool SupersetPreviewState::memberTapped(int position)
{
    const bool collapse = position == m_selectedMember;
    if (m_selectedMember != position) {
        m_selectedMember = position;
        emit selectedMemberChanged();
    }
    return collapse;
}

void AlternativesPreviewState::pageChanged(int page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

int AlternativesPreviewState::shownMember(int memberCount, const QVariant &selectedExercise)
{
    bool isNumber = false;
    const int selected = selectedExercise.toInt(&isNumber);
    if (!isNumber || selected < 0 || selected >= memberCount)
        return 0;
    return selected;
}

QString AlternativesPreviewState::explanationAt(const QStringList &explanations, int position)
{
    return position >= 0 && position < explanations.size() ? explanations.at(position) : QString();
}

} // namespace movara

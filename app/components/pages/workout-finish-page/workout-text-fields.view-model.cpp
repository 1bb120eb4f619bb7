#include "components/pages/workout-finish-page/workout-text-fields.view-model.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/workout.model.h"

namespace movara {

WorkoutTextFieldsViewModel::WorkoutTextFieldsViewModel(std::function<Workout *()> workout, bool hasCoach,
                                                       QObject *parent)
    : QObject(parent), m_workout(std::move(workout)), m_hasCoach(hasCoach)
{
}

QString WorkoutTextFieldsViewModel::name() const
{
    const Workout *workout = m_workout();
    return workout ? QString::fromStdString(workout->localizedName()) : QString();
}

void WorkoutTextFieldsViewModel::setName(const QString &name)
{
    Workout *workout = m_workout();
    if (!workout || workout->localizedName() == name.toStdString())
        return;
    // The name the user typed is the name in every language.
    workout->name = name.toStdString();
    workout->nameLocalized.reset();
    emit changed();
}

QString WorkoutTextFieldsViewModel::note() const
{
    const Workout *workout = m_workout();
    return workout ? QString::fromStdString(workout->note.value_or("")) : QString();
}

void WorkoutTextFieldsViewModel::setNote(const QString &note)
{
    Workout *workout = m_workout();
    if (!workout || workout->note.value_or("") == note.toStdString())
        return;
    workout->note = note.toStdString();
    emit changed();
}

QString WorkoutTextFieldsViewModel::noteHint() const
{
    auto *texts = Texts::instance().workout()->finishPage()->workoutNote();
    return m_hasCoach ? texts->coachHint() : texts->hint();
}

} // namespace movara

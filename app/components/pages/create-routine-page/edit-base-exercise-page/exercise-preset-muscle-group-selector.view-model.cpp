#include "components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-muscle-group-selector.view-model.h"

#include "components/pages/anatomy-selection-page/muscle-group-selector.component.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara {

namespace {

QStringList toStrings(const std::optional<std::vector<std::string>> &list)
{
    QStringList out;
    for (const std::string &name : list.value_or(std::vector<std::string>{}))
        out.append(QString::fromStdString(name));
    return out;
}

std::vector<std::string> fromStrings(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &name : list)
        out.push_back(name.toStdString());
    return out;
}

} // namespace

ExercisePresetMuscleGroupSelectorViewModel::ExercisePresetMuscleGroupSelectorViewModel(std::shared_ptr<ExercisePreset> preset,
                                                                                       QObject *parent)
    : QObject(parent), m_preset(std::move(preset))
{
}

ExercisePresetMuscleGroupSelectorViewModel::~ExercisePresetMuscleGroupSelectorViewModel()
{
    // The selector holds references into the lists here.
    delete m_selector.data();
}

QStringList ExercisePresetMuscleGroupSelectorViewModel::primary() const { return toStrings(m_preset->muscleGroups); }
QStringList ExercisePresetMuscleGroupSelectorViewModel::secondary() const { return toStrings(m_preset->secondaryMuscleGroups); }
QStringList ExercisePresetMuscleGroupSelectorViewModel::primaryStretched() const
{
    return toStrings(m_preset->primaryStretchedMuscleGroups);
}
QStringList ExercisePresetMuscleGroupSelectorViewModel::secondaryStretched() const
{
    return toStrings(m_preset->secondaryStretchedMuscleGroups);
}

MuscleGroupSelector *ExercisePresetMuscleGroupSelectorViewModel::selector() const
{
    return m_selector.data();
}

void ExercisePresetMuscleGroupSelectorViewModel::edit()
{
    for (auto *list : {&m_preset->muscleGroups, &m_preset->secondaryMuscleGroups, &m_preset->primaryStretchedMuscleGroups,
                       &m_preset->secondaryStretchedMuscleGroups})
        if (!*list)
            list->emplace();
    delete m_selector.data();
    m_lists = {primary(), secondary(), primaryStretched(), secondaryStretched()};
    m_selector = new MuscleGroupSelector(m_lists, [this] { writeBack(); }, this);
    emit selectorChanged();
    emit changed();
}

void ExercisePresetMuscleGroupSelectorViewModel::sheetClosed()
{
    if (!m_selector)
        return;
    writeBack();
    m_selector->deleteLater();
    m_selector = nullptr;
    emit selectorChanged();
}

void ExercisePresetMuscleGroupSelectorViewModel::writeBack()
{
    m_preset->muscleGroups = fromStrings(m_lists.primary);
    m_preset->secondaryMuscleGroups = fromStrings(m_lists.secondary);
    m_preset->primaryStretchedMuscleGroups = fromStrings(m_lists.primaryStretched);
    m_preset->secondaryStretchedMuscleGroups = fromStrings(m_lists.secondaryStretched);
    emit changed();
}

} // namespace movara

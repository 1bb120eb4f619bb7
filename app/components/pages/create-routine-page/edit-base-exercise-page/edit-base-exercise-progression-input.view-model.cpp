#include "components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-progression-input.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/preset-inputs.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/services/model-services.h"
#include "utils/when-done.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

/// The editor's result as a level of the list: read back through the level's reader, with the result's
/// media kept as it is (the reader does not migrate legacy preview fields).
Progression asProgression(const ExercisePreset &result)
{
    Progression progression = Progression::fromJson(result.toJson());
    progression.attachment = result.attachment;
    return progression;
}

} // namespace

EditBaseExerciseProgressionInputViewModel::EditBaseExerciseProgressionInputViewModel(std::shared_ptr<ExercisePreset> preset,
                                                                                     EditProgression editProgression,
                                                                                     QObject *parent)
    : QAbstractListModel(parent), m_preset(std::move(preset)), m_editProgression(std::move(editProgression))
{
}

EditBaseExerciseProgressionInputViewModel::~EditBaseExerciseProgressionInputViewModel() = default;

int EditBaseExerciseProgressionInputViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_preset->progressions)
        return 0;
    return static_cast<int>(m_preset->progressions->size());
}

QVariant EditBaseExerciseProgressionInputViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Progression &progression = *(*m_preset->progressions)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case IdRole: return QString::fromStdString(progression.id);
    case NameRole: return QString::fromStdString(progression.localizedName());
    case PositionRole: return QString::number(index.row() + 1) + QLatin1Char('.');
    default: return {};
    }
}

QHash<int, QByteArray> EditBaseExerciseProgressionInputViewModel::roleNames() const
{
    return {{IdRole, "progressionId"}, {NameRole, "name"}, {PositionRole, "position"}};
}

void EditBaseExerciseProgressionInputViewModel::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit expandedChanged();
}

void EditBaseExerciseProgressionInputViewModel::addProgression()
{
    const auto uid = services::signedInUserId();
    if (!uid)
        return;
    Progression blank;
    static_cast<ExercisePreset &>(blank) = ExercisePreset::empty(*uid);
    blank.isProgression = true;
    open(blank, [this](ExercisePreset result) {
        if (!m_preset->progressions)
            m_preset->progressions.emplace();
        const int row = rowCount();
        beginInsertRows({}, row, row);
        m_preset->progressions->push_back(asProgression(result));
        endInsertRows();
        emit countChanged();
    });
}

void EditBaseExerciseProgressionInputViewModel::editProgression(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const std::string id = (*m_preset->progressions)[static_cast<std::size_t>(row)]->id;
    open(*(*m_preset->progressions)[static_cast<std::size_t>(row)], [this, row, id](ExercisePreset result) {
        // The list may have changed while the editor was open: the level goes where it still stands.
        if (row >= rowCount() || (*m_preset->progressions)[static_cast<std::size_t>(row)]->id != id)
            return;
        (*m_preset->progressions)[static_cast<std::size_t>(row)] = asProgression(result);
        emit dataChanged(index(row), index(row));
    });
}

void EditBaseExerciseProgressionInputViewModel::deleteProgression(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_preset->progressions->erase(m_preset->progressions->begin() + row);
    endRemoveRows();
    emit countChanged();
    changedAll();
}

void EditBaseExerciseProgressionInputViewModel::moveProgression(int oldIndex, int newIndex)
{
    if (!m_preset->progressions || oldIndex == newIndex)
        return;
    beginResetModel();
    presetinputs::moveDragged(*m_preset->progressions, oldIndex, newIndex);
    endResetModel();
}

void EditBaseExerciseProgressionInputViewModel::dragFinished(int index, double offset, double rowHeight)
{
    if (rowHeight <= 0)
        return;
    const int rows = static_cast<int>(std::lround(offset / rowHeight));
    if (rows == 0)
        return;
    // Below its own place the target counts the dragged card still in the list.
    const int target = std::clamp(index + rows + (rows > 0 ? 1 : 0), 0, rowCount());
    moveProgression(index, target);
}

void EditBaseExerciseProgressionInputViewModel::open(const ExercisePreset &progression,
                                                     std::function<void(ExercisePreset)> onResult)
{
    if (!m_editProgression)
        return;
    whenDone(this, m_editProgression(progression),
             [onResult = std::move(onResult)](const std::optional<ExercisePreset> &result) {
                 if (result)
                     onResult(*result);
             },
             [](const std::exception &) {});
}

void EditBaseExerciseProgressionInputViewModel::changedAll()
{
    // The positions shown on the cards follow the list.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {PositionRole});
}

} // namespace movara

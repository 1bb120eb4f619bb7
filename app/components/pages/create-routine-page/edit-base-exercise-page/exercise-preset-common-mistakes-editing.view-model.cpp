#include "components/pages/create-routine-page/edit-base-exercise-page/exercise-preset-common-mistakes-editing.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/common-mistake-edit-dialog.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara {

ExercisePresetCommonMistakesEditingViewModel::ExercisePresetCommonMistakesEditingViewModel(
    std::shared_ptr<ExercisePreset> preset, QObject *parent)
    : QAbstractListModel(parent), m_preset(std::move(preset))
{
}

ExercisePresetCommonMistakesEditingViewModel::~ExercisePresetCommonMistakesEditingViewModel() = default;

int ExercisePresetCommonMistakesEditingViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_preset->commonMistakes)
        return 0;
    return static_cast<int>(m_preset->commonMistakes->size());
}

QVariant ExercisePresetCommonMistakesEditingViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CommonMistake &mistake = (*m_preset->commonMistakes)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TitleRole: return QString::fromStdString(mistake.title.value_or(""));
    case DescriptionRole: return QString::fromStdString(mistake.description.value_or(""));
    case SolutionRole: return QString::fromStdString(mistake.solution.value_or(""));
    default: return {};
    }
}

QHash<int, QByteArray> ExercisePresetCommonMistakesEditingViewModel::roleNames() const
{
    return {{TitleRole, "title"}, {DescriptionRole, "description"}, {SolutionRole, "solution"}};
}

CommonMistakeEditDialogViewModel *ExercisePresetCommonMistakesEditingViewModel::dialog() const
{
    return m_dialog.data();
}

void ExercisePresetCommonMistakesEditingViewModel::addCommonMistake()
{
    closeDialog();
    m_dialog = new CommonMistakeEditDialogViewModel(nullptr, std::nullopt,
        [this](std::optional<CommonMistakeEditResult> result) {
            closeDialog();
            if (!result)
                return;
            if (!m_preset->commonMistakes)
                m_preset->commonMistakes.emplace();
            const int row = rowCount();
            beginInsertRows({}, row, row);
            m_preset->commonMistakes->push_back(std::move(result->mistake));
            endInsertRows();
            emit countChanged();
        },
        this);
    emit dialogChanged();
}

void ExercisePresetCommonMistakesEditingViewModel::editCommonMistake(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    closeDialog();
    // The dialog changes the very mistake in the list, and only on Save.
    CommonMistake *mistake = &(*m_preset->commonMistakes)[static_cast<std::size_t>(row)];
    m_dialog = new CommonMistakeEditDialogViewModel(mistake, std::nullopt,
        [this, row](std::optional<CommonMistakeEditResult> result) {
            closeDialog();
            if (result)
                emit dataChanged(index(row), index(row));
        },
        this);
    emit dialogChanged();
}

void ExercisePresetCommonMistakesEditingViewModel::deleteCommonMistake(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // An open dialog may point into the list.
    closeDialog();
    beginRemoveRows({}, row, row);
    m_preset->commonMistakes->erase(m_preset->commonMistakes->begin() + row);
    endRemoveRows();
    emit countChanged();
}

void ExercisePresetCommonMistakesEditingViewModel::closeDialog()
{
    if (!m_dialog)
        return;
    m_dialog->deleteLater();
    m_dialog = nullptr;
    emit dialogChanged();
}

} // namespace movara

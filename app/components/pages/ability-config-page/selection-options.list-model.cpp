#include "components/pages/ability-config-page/selection-options.list-model.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara {

void SelectionOptionsListModel::setRows(std::vector<Row> rows, bool loading)
{
    // A rebuild of the whole selection: rows come and go with the fetched list and with every toggle.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    }
}

int SelectionOptionsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SelectionOptionsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case NameRole: return row.name;
    case ImageRole: return row.image;
    case ChipsRole: return row.chips;
    case SelectedRole: return row.selected;
    case PlaceholderRole: return row.placeholder;
    default: return {};
    }
}

QHash<int, QByteArray> SelectionOptionsListModel::roleNames() const
{
    return {{NameRole, "name"}, {ImageRole, "image"}, {ChipsRole, "chips"}, {SelectedRole, "selected"},
            {PlaceholderRole, "placeholder"}};
}

QString SelectionOptionsListModel::previewImage(const ExercisePreset &preset)
{
    QString address = QString::fromStdString(
        preset.thumbnailAnimation().value_or(ExercisePreset::kDefaultPreviewImageUrl));
    const auto at = address.indexOf(QStringLiteral("thumbnail.jpg"));
    if (at >= 0)
        address.replace(at, 13, QStringLiteral("preview.webp"));
    return address;
}

namespace {

QString chipFillToken(exerciseSelection::ChipFill fill)
{
    switch (fill) {
    case exerciseSelection::ChipFill::SecondaryAccent:
    case exerciseSelection::ChipFill::MissingEquipment: return QStringLiteral("secondaryAccent");
    case exerciseSelection::ChipFill::Tag: return QStringLiteral("primaryAccent");
    case exerciseSelection::ChipFill::Available: break;
    }
    return QStringLiteral("background10");
}

} // namespace

SelectionOptionsListModel::Row SelectionOptionsListModel::optionRow(const ExercisePreset &preset, bool selected,
                                                                    const std::vector<std::string> &equipment,
                                                                    exerciseSelection::ChipRules rules, Texts &texts)
{
    Row row;
    row.name = QString::fromStdString(preset.localizedName());
    row.image = previewImage(preset);
    row.selected = selected;
    auto *program = texts.program();
    const exerciseSelection::ChipWords words{program->missingEquipmentTitle().toStdString(),
                                             program->notUnlockedYet().toStdString()};
    for (const auto &chip : exerciseSelection::getExerciseSelectionChips(preset, equipment, rules, words))
        row.chips.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(chip.text)},
                                     {QStringLiteral("fill"), chipFillToken(chip.fill)},
                                     {QStringLiteral("opacity"),
                                      chip.fill == exerciseSelection::ChipFill::MissingEquipment ? 0.5 : 1.0}});
    return row;
}

SelectionOptionsListModel::Row SelectionOptionsListModel::placeholderRow()
{
    const ExercisePreset skeleton = ExercisePreset::skeleton();
    Row row;
    row.name = QString::fromStdString(skeleton.localizedName());
    row.image = previewImage(skeleton);
    row.placeholder = true;
    return row;
}

} // namespace movara

#include "components/pages/ability-config-page/selection-options.list-model.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QHash>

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

constexpr qsizetype kMostChipRuns = 1024;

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

/// The chips as maps, made once for each run of chips: the options of a page repeat the same equipment and
/// tags, and rows that share one list are told equal at once where a view handed another card's rows
/// compares them. Read on the interface thread only.
QVariantList chipMaps(const std::vector<exerciseSelection::Chip> &chips)
{
    static QHash<QString, QVariantList> made;
    QString key;
    for (const auto &chip : chips) {
        key += QString::fromStdString(chip.text);
        key += QChar(u'\x1f');
        key += QChar(u'0' + static_cast<char16_t>(chip.fill));
    }
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    // Chips come from a catalogue, so the cache stays small; the bound only guards a long session.
    if (made.size() >= kMostChipRuns)
        made.clear();
    QVariantList maps;
    for (const auto &chip : chips)
        maps.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(chip.text)},
                                {QStringLiteral("fill"), chipFillToken(chip.fill)},
                                {QStringLiteral("opacity"),
                                 chip.fill == exerciseSelection::ChipFill::MissingEquipment ? 0.5 : 1.0}});
    made.insert(key, maps);
    return maps;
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
    row.chips = chipMaps(exerciseSelection::getExerciseSelectionChips(preset, equipment, rules, words));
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

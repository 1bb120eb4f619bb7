#include "components/pages/statistics-page/preset-statistics-rows.list-model.h"

#include "blocs/preset-cache.interface.h"
#include "components/shared/exercises/exercise-handle.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/when-done.h"

#include <algorithm>
#include <unordered_map>

namespace movara::statistics {

struct PresetStatisticsRows::Row {
    Input input;
    std::shared_ptr<ExercisePreset> preset;
    Look look = Look::Waiting;
    QStringList improvements;
    ExerciseHandle exercise;

    /// True when a row made now shows what the held one shows; the held one may have loaded its preset since.
    bool shows(const Row &held) const
    {
        return input.presetId == held.input.presetId && input.entry == held.input.entry &&
               input.setCount == held.input.setCount && input.entryCount == held.input.entryCount &&
               input.uid == held.input.uid && improvements == held.improvements &&
               (preset == held.preset ? look == held.look : !preset && held.preset);
    }
};

std::vector<PresetStatisticsRows::Input> PresetStatisticsRows::inputsFor(const ExerciseEntriesState &state,
                                                                      const std::vector<std::string> &presetIds)
{
    // The first entry of each preset, found in one pass.
    std::unordered_map<std::string, EntryPtr> firstEntries;
    if (const std::optional<Entries> &entries = state.entries()) {
        for (const EntryPtr &entry : *entries) {
            if (entry->presetId)
                firstEntries.emplace(*entry->presetId, entry);
        }
    }
    std::vector<Input> rows;
    rows.reserve(presetIds.size());
    for (const std::string &presetId : presetIds) {
        Input row;
        row.presetId = presetId;
        if (const auto found = firstEntries.find(presetId); found != firstEntries.end())
            row.entry = found->second;
        row.setCount = state.presetSetCounts().value(presetId);
        row.entryCount = state.presetEntryCounts().value(presetId);
        row.uid = state.uid();
        rows.push_back(std::move(row));
    }
    return rows;
}

PresetStatisticsRows::PresetStatisticsRows(PresetCache *presets, OpenStatistics open, QObject *parent)
    : QAbstractListModel(parent), m_presets(presets), m_open(std::move(open))
{
}

PresetStatisticsRows::~PresetStatisticsRows() = default;

void PresetStatisticsRows::setRows(const std::vector<Input> &inputs, const ExerciseEntriesState &state)
{
    std::vector<std::shared_ptr<Row>> rows;
    rows.reserve(inputs.size());
    for (const Input &input : inputs) {
        auto row = std::make_shared<Row>();
        row->input = input;
        // The reps text is that of the level the entry uses now. An entry without a level has none to
        // narrow to: its own exercise id would match no entry's level and hide the text for good.
        std::optional<std::string> level;
        if (input.entry && input.entry->getSelectedProgression())
            level = input.entry->getPreset().id;
        for (const std::optional<QString> &text :
             {state.myCalculateOneRmImprovements(input.presetId), state.myCalculateRepsImprovements(input.presetId, level),
              state.myCalculateProgressionImprovements(input.presetId)}) {
            if (text)
                row->improvements.push_back(*text);
        }
        if (input.entry)
            row->exercise = ExerciseHandle::log(ValuePtr<ExerciseWorkout>(*input.entry));
        row->preset = m_presets->getCachedPreset(input.presetId);
        row->look = row->preset ? Look::Shown : input.entry ? Look::Placeholder : Look::Waiting;
        rows.push_back(std::move(row));
    }
    // The state announces every change of what it holds, most of which leave these rows as they are, and a
    // preset coming in changes only its own row: rows of the same presets in the same order are changed where
    // they stand, as a reset would make every delegate anew.
    if (std::equal(rows.begin(), rows.end(), m_rows.begin(), m_rows.end(),
                   [](const std::shared_ptr<Row> &made, const std::shared_ptr<Row> &held) {
                       return made->input.presetId == held->input.presetId;
                   })) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->shows(*m_rows[i]))
                continue;
            m_rows[i] = std::move(rows[i]);
            emit dataChanged(index(int(i)), index(int(i)));
            if (!m_rows[i]->preset)
                loadPreset(i);
        }
        return;
    }
    const int before = count();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i]->preset)
            loadPreset(i);
    }
    if (before != count())
        emit countChanged();
}

void PresetStatisticsRows::loadPreset(std::size_t index)
{
    std::weak_ptr<Row> weak = m_rows[index];
    const auto settle = [this, weak](std::shared_ptr<ExercisePreset> preset) {
        const std::shared_ptr<Row> row = weak.lock();
        if (!row)
            return; // the rows were replaced meanwhile
        row->preset = std::move(preset);
        row->look = row->preset ? Look::Shown : row->input.entry ? Look::Placeholder : Look::NotFound;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            if (m_rows[i] == row)
                emit dataChanged(this->index(int(i)), this->index(int(i)));
        }
    };
    whenDone(this, failedOnThrow([&] { return m_presets->getPreset(m_rows[index]->input.presetId); }), settle,
             [settle](const std::exception &) { settle(nullptr); });
}

PresetStatisticsRows::Look PresetStatisticsRows::lookAt(int row) const
{
    return row >= 0 && row < count() ? m_rows[std::size_t(row)]->look : Look::NotFound;
}

const ExercisePreset *PresetStatisticsRows::shownPreset(const Row &row) const
{
    if (row.preset)
        return row.preset.get();
    return row.input.entry.get();
}

int PresetStatisticsRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PresetStatisticsRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row &row = *m_rows[std::size_t(index.row())];
    const ExercisePreset *preset = shownPreset(row);
    const TranslationsStatisticsPresetStatisticsEn &texts = *Texts::instance().statistics()->presetStatistics();
    switch (role) {
    case PresetIdRole:
        return QString::fromStdString(row.input.presetId);
    case LookRole:
        return QVariant::fromValue(row.look);
    case NameRole:
        return preset ? QString::fromStdString(preset->localizedName()) : QString();
    case HasEntryRole:
        return row.input.entry != nullptr;
    case ExerciseRole:
        return QVariant::fromValue(row.exercise);
    case CountsTextRole:
        return texts.sets(double(row.input.setCount.value_or(0))) + QStringLiteral(", ") +
               texts.exerciseEntries(double(row.input.entryCount.value_or(0)));
    case ImprovementsRole:
        return row.improvements;
    case ThumbnailUrlRole:
        return preset ? thumbnailUrlOf(*preset) : QString();
    case MediaTypeRole:
        return preset ? mediaTypeOf(*preset) : QStringLiteral("image");
    case NotFoundTextRole:
        return texts.notFound(QString::fromStdString(row.input.presetId));
    default:
        return {};
    }
}

QHash<int, QByteArray> PresetStatisticsRows::roleNames() const
{
    return {{PresetIdRole, "presetId"},         {LookRole, "look"},
            {NameRole, "name"},                 {HasEntryRole, "hasEntry"},
            {ExerciseRole, "exercise"},         {CountsTextRole, "countsText"},
            {ImprovementsRole, "improvements"}, {ThumbnailUrlRole, "thumbnailUrl"},
            {MediaTypeRole, "mediaType"},       {NotFoundTextRole, "notFoundText"}};
}

QString PresetStatisticsRows::thumbnailUrlOf(const ExercisePreset &preset)
{
    if (const auto animation = preset.thumbnailAnimation())
        return QString::fromStdString(*animation);
    if (preset.thumbnailUrl)
        return QString::fromStdString(*preset.thumbnailUrl);
    if (preset.previewType == "image" && preset.previewUrl)
        return QString::fromStdString(*preset.previewUrl);
    return {};
}

QString PresetStatisticsRows::mediaTypeOf(const ExercisePreset &preset)
{
    if (preset.thumbnailAnimation())
        return QStringLiteral("image");
    return QString::fromStdString(preset.previewType.value_or("image"));
}

void PresetStatisticsRows::open(int index)
{
    if (index < 0 || index >= count() || !m_open)
        return;
    const Row &row = *m_rows[std::size_t(index)];
    std::shared_ptr<const ExercisePreset> preset;
    if (row.preset)
        preset = row.preset;
    else if (row.input.entry)
        preset = std::make_shared<const ExercisePreset>(static_cast<const ExercisePreset &>(*row.input.entry));
    // Copies: opening the page closes the sheet these rows are shown in, which takes them away.
    const std::string presetId = row.input.presetId;
    const std::optional<std::string> uid = row.input.uid;
    m_open(presetId, std::move(preset), uid);
}

} // namespace movara::statistics

#include "components/pages/preset-list-page/exercise-preset-list-page.view-model.h"

#include "components/selection-views/preset-filter-dialog.view-model.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/when-done.h"

#include <QtDebug>

namespace movara {

namespace {

const std::string kPresetListSortKey = "name";

} // namespace

ExercisePresetListPageViewModel::ExercisePresetListPageViewModel(ExercisePresetListServices services,
                                                                 ExercisePresetListOptions options, QObject *parent)
    : PagedSearchListModel(Paging{kPageSize, kSkeletonRows, kSearchDebounce, kLoadMoreTrigger, QStringLiteral("presets"),
                                  services.singleShot},
                           parent),
      m_services(std::move(services)), m_options(std::move(options))
{
    loadPresets();
    if (m_services.followPresets)
        m_services.followPresets(this, [this] { loadPresets(); });
}

ExercisePresetListPageViewModel::~ExercisePresetListPageViewModel() = default;

QVariant ExercisePresetListPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    static const auto skeleton = std::make_shared<const ExercisePreset>(ExercisePreset::skeleton());
    const auto &preset = isLoading() ? skeleton : m_presets[size_t(index.row())];
    switch (role) {
    case PresetRole:
        return QVariant::fromValue(PresetRecord(preset));
    case ItemIdRole:
        return isLoading() ? QStringLiteral("skeleton_%1").arg(index.row()) : QString::fromStdString(preset->id);
    default:
        return {};
    }
}

QHash<int, QByteArray> ExercisePresetListPageViewModel::roleNames() const
{
    return {{PresetRole, "preset"}, {ItemIdRole, "itemId"}};
}

QString ExercisePresetListPageViewModel::emptyText() const
{
    if (searchText().isEmpty())
        return QString::fromStdString(services::text("app.exerciseLibrary.noExercisesFound"));
    return QString::fromStdString(
        services::text("app.exerciseLibrary.noExercisesFoundFor", {{"query", searchText().toStdString()}}));
}

bool ExercisePresetListPageViewModel::showLeading() const
{
    return (m_options.leadingItem || m_leadingShown) && searchText().isEmpty() && !showEmpty();
}

void ExercisePresetListPageViewModel::setLeadingShown(bool shown)
{
    if (shown == m_leadingShown)
        return;
    m_leadingShown = shown;
    emit stateChanged();
}

QString ExercisePresetListPageViewModel::appBarTitle() const
{
    return QString::fromStdString(m_options.appBarTitle.value_or(services::text("app.exerciseLibrary.title")));
}

bool ExercisePresetListPageViewModel::canCreatePreset() const
{
    // Picking and embedding callers handle a new preset themselves.
    if (m_options.onNewPreset)
        return true;
    return m_services.canCreatePreset && m_services.canCreatePreset();
}

PresetFilterDialogViewModel *ExercisePresetListPageViewModel::filterDialog() const
{
    return m_filterSheet.dialog();
}

void ExercisePresetListPageViewModel::requestPage(const QString &query, int64_t offset, PageTicket ticket)
{
    answerWith<ExercisePreset>(
        ticket, failedOnThrow([&] {
            if (!query.isEmpty())
                return m_services.searchPage(query.toStdString(), kPageSize, offset, m_filters, true, kPresetListSortKey);
            return m_services.fetchPage(kPageSize, offset, m_filters, true, kPresetListSortKey);
        }),
        [this](const std::vector<ExercisePreset> &presets) {
            for (const ExercisePreset &preset : presets)
                m_presets.push_back(std::make_shared<const ExercisePreset>(preset));
        });
}

void ExercisePresetListPageViewModel::openFilters()
{
    m_filterSheet.open(m_filters,
                       m_services.equipmentCategories ? m_services.equipmentCategories() : std::vector<EquipmentCategory>{},
                       [this](const PresetFilters &filters) { applyFilters(filters); });
}

void ExercisePresetListPageViewModel::closeFilters()
{
    m_filterSheet.close();
}

void ExercisePresetListPageViewModel::applyFilters(const PresetFilters &filters)
{
    m_filters = filters;
    loadPresets();
}

void ExercisePresetListPageViewModel::clearFilters()
{
    applyFilters(PresetFilters::empty());
}

void ExercisePresetListPageViewModel::selectPreset(int row)
{
    if (isLoading() || row < 0 || size_t(row) >= m_presets.size() || !m_options.onPreset)
        return;
    m_options.onPreset(*m_presets[size_t(row)], searchText().toStdString());
}

void ExercisePresetListPageViewModel::newPreset()
{
    if (m_options.onNewPreset) {
        m_options.onNewPreset(ExercisePreset::empty(m_services.userId ? m_services.userId() : std::string()),
                              searchText().toStdString());
        return;
    }
    // The list reloads through the preset cache once the editor stores the preset.
    if (canCreatePreset() && m_services.openNewPreset)
        m_services.openNewPreset();
}

} // namespace movara

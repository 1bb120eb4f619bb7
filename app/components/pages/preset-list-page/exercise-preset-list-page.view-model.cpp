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
    : QAbstractListModel(parent), m_services(std::move(services)), m_options(std::move(options))
{
    loadPresets();
    if (m_services.followPresets)
        m_services.followPresets(this, [this] { loadPresets(); });
}

ExercisePresetListPageViewModel::~ExercisePresetListPageViewModel() = default;

int ExercisePresetListPageViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_isLoading ? kSkeletonRows : int(m_presets.size());
}

QVariant ExercisePresetListPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    static const auto skeleton = std::make_shared<const ExercisePreset>(ExercisePreset::skeleton());
    const auto &preset = m_isLoading ? skeleton : m_presets[size_t(index.row())];
    switch (role) {
    case PresetRole:
        return QVariant::fromValue(PresetRecord(preset));
    case ItemIdRole:
        return m_isLoading ? QStringLiteral("skeleton_%1").arg(index.row()) : QString::fromStdString(preset->id);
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
    if (m_searchText.isEmpty())
        return QString::fromStdString(services::text("app.exerciseLibrary.noExercisesFound"));
    return QString::fromStdString(
        services::text("app.exerciseLibrary.noExercisesFoundFor", {{"query", m_searchText.toStdString()}}));
}

bool ExercisePresetListPageViewModel::showLeading() const
{
    return (m_options.leadingItem || m_leadingShown) && m_searchText.isEmpty() && !showEmpty();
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

QFuture<ExercisePresetListServices::Page> ExercisePresetListPageViewModel::request(const QString &query,
                                                                                  int64_t offset) const
{
    return failedOnThrow([&] {
        if (!query.isEmpty())
            return m_services.searchPage(query.toStdString(), kPageSize, offset, m_filters, true, kPresetListSortKey);
        return m_services.fetchPage(kPageSize, offset, m_filters, true, kPresetListSortKey);
    });
}

void ExercisePresetListPageViewModel::loadPresets()
{
    const QString query = m_searchText.trimmed();
    m_lastQuery = query;
    const int64_t generation = ++m_generation;
    beginResetModel();
    m_isLoading = true;
    m_isLoadingMore = false;
    m_presets.clear();
    m_hasMore = true;
    endResetModel();
    emit stateChanged();
    whenDone(
        this, request(query, 0),
        [this, generation](const ExercisePresetListServices::Page &page) {
            // A newer first page supersedes this one, whichever answers last.
            if (generation != m_generation)
                return;
            beginResetModel();
            for (const ExercisePreset &preset : page.items)
                m_presets.push_back(std::make_shared<const ExercisePreset>(preset));
            m_hasMore = page.hasMore;
            m_isLoading = false;
            endResetModel();
            emit stateChanged();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            qDebug().noquote() << QStringLiteral("Error loading presets: ") + QString::fromUtf8(error.what());
            beginResetModel();
            m_isLoading = false;
            endResetModel();
            emit stateChanged();
        });
}

void ExercisePresetListPageViewModel::searchChanged(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit stateChanged();
    if (!m_services.singleShot)
        return;
    const QString query = text.trimmed();
    QPointer<ExercisePresetListPageViewModel> self(this);
    m_services.singleShot(kSearchDebounce, [self, query] {
        // Loads once per pause, and never for blanks around the loaded text alone.
        if (self && self->m_searchText.trimmed() == query && query != self->m_lastQuery)
            self->loadPresets();
    });
}

void ExercisePresetListPageViewModel::scrolled(double offset, double maxExtent)
{
    if (offset >= maxExtent - kLoadMoreTrigger)
        loadMore();
}

void ExercisePresetListPageViewModel::loadMore()
{
    if (m_isLoading || m_isLoadingMore || !m_hasMore)
        return;
    m_isLoadingMore = true;
    emit stateChanged();
    const int64_t generation = m_generation;
    whenDone(
        this, request(m_lastQuery, int64_t(m_presets.size())),
        [this, generation](const ExercisePresetListServices::Page &page) {
            // The list was restarted meanwhile: this page belongs to another query or offset.
            if (generation != m_generation)
                return;
            if (!page.items.empty()) {
                const int first = int(m_presets.size());
                beginInsertRows({}, first, first + int(page.items.size()) - 1);
                for (const ExercisePreset &preset : page.items)
                    m_presets.push_back(std::make_shared<const ExercisePreset>(preset));
                endInsertRows();
            }
            m_hasMore = page.hasMore;
            m_isLoadingMore = false;
            emit stateChanged();
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            qDebug().noquote() << QStringLiteral("Error loading more presets: ") + QString::fromUtf8(error.what());
            // What was loaded stays, and so does hasMore: the next scroll near the end tries again.
            m_isLoadingMore = false;
            emit stateChanged();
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
    if (m_isLoading || row < 0 || size_t(row) >= m_presets.size() || !m_options.onPreset)
        return;
    m_options.onPreset(*m_presets[size_t(row)], m_searchText.toStdString());
}

void ExercisePresetListPageViewModel::newPreset()
{
    if (m_options.onNewPreset) {
        m_options.onNewPreset(ExercisePreset::empty(m_services.userId ? m_services.userId() : std::string()),
                              m_searchText.toStdString());
        return;
    }
    // The list reloads through the preset cache once the editor stores the preset.
    if (canCreatePreset() && m_services.openNewPreset)
        m_services.openNewPreset();
}

} // namespace movara

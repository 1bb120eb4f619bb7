#include "components/pages/coach-dashboard/presets-tab-lazy.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/selection-views/preset-filter-dialog.view-model.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::coaching {

namespace {


const ExercisePreset &presetOf(const ListRow &row)
{
    return std::any_cast<const ExercisePreset &>(row.item);
}

} // namespace

PresetsTabLazyViewModel::PresetsTabLazyViewModel(ContentLibraryServices services, Options options, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_options(std::move(options)), m_refresh(new RefreshCounter(this))
{
    makeList();
    // Every change of the preset cache (a delete made here among them) reloads the table; the feed replays its
    // latest value, so a tab opened after a change loads once more right away.
    if (m_services.presetChanges)
        m_services.presetChanges(this, [this] { m_refresh->bump(); });
}

PresetsTabLazyViewModel::~PresetsTabLazyViewModel() = default;

void PresetsTabLazyViewModel::makeList()
{
    auto *texts = Texts::instance().coaching()->presets();
    auto *common = Texts::instance().coaching()->libraries();
    LazyListConfiguration c = libraryListConfiguration(
        {texts->searchHint(), texts->itemLabel(), QStringLiteral("bookmark_border"), texts->emptyTitle(), texts->noResults()},
        {{common->columnName(), QStringLiteral("name"), true, 2},
         {common->columnCreatedAt(), QStringLiteral("createdAt"), false, 1},
         {common->columnAvailability(), QStringLiteral("availability"), false, 1}});
    const auto itemsOf = [](PresetPage page) { return itemRowsOf(std::move(page)); };
    c.fetchPage = [this, itemsOf](int size, int64_t offset, std::optional<SortConfig> sort) {
        return thenTaking(m_services.fetchPresets(size, offset, m_filters, pageAscending(sort), pageSortKey(sort)), itemsOf);
    };
    c.searchPage = [this, itemsOf](const QString &query, int size, int64_t offset, std::optional<SortConfig> sort) {
        return thenTaking(
            m_services.searchPresets(query.toStdString(), size, offset, pageAscending(sort), pageSortKey(sort), m_filters),
            itemsOf);
    };
    makeRowsWhenShown<ExercisePreset>(c, [this] { return m_narrowScreen; }, presetRow);
    c.createPlaceholder = [narrow = m_narrowScreen] { return presetRow(ExercisePreset::skeleton(), narrow); };
    c.enableSelection = m_options.allowMultiSelection;
    c.onItemTap = [this](const ListRow &row) {
        if (m_options.onPresetSelected)
            m_options.onPresetSelected(presetOf(row));
        else
            editPreset(presetOf(row), false);
    };
    if (m_options.showActions) {
        c.actions = {{QStringLiteral("visibility"), texts->view(),
                      [this](const ListRow &row) {
                          if (m_services.openPresetPage)
                              m_services.openPresetPage(presetOf(row));
                      }},
                     {QStringLiteral("edit"), texts->edit(), [this](const ListRow &row) { editPreset(presetOf(row), false); }},
                     {QStringLiteral("content_copy"), texts->duplicate(),
                      [this](const ListRow &row) { editPreset(presetOf(row), true); }},
                     {QStringLiteral("delete"), texts->delete_(), [this](const ListRow &row) { deletePreset(presetOf(row)); }}};
        c.onMassDelete = [this](const std::vector<ListRow> &rows) {
            QList<QFuture<void>> deletions;
            for (const ListRow &row : rows)
                deletions.append(m_services.deletePreset(presetOf(row).id));
            return deleteAllThenReload(std::move(deletions), m_refresh);
        };
        c.massDeleteTitle = texts->massDeleteTitle();
        c.massDeleteMessage = texts->massDeleteText();
    }
    if (m_options.allowDragging)
        c.dragData = [](const ListRow &row) { return QVariant::fromValue(DraggedExercise::ofPreset(presetOf(row))); };

    DataConnectLazyListViewModel *old = m_list;
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
    if (old) {
        emit listChanged();
        old->deleteLater();
    }
}

QString PresetsTabLazyViewModel::filterTooltip() const
{
    return presetFilterTooltip(m_filters);
}

QVariantMap PresetsTabLazyViewModel::texts() const
{
    auto *texts = Texts::instance().coaching()->presets();
    return {{QStringLiteral("newExercise"), texts->newExercise()},
            {QStringLiteral("aiBulkCreation"), texts->aiBulkCreation()},
            {QStringLiteral("createFirst"), texts->createFirst()}};
}

void PresetsTabLazyViewModel::setScreenWidth(double width)
{
    if (!isKnownScreenWidth(width))
        return;
    const bool narrow = width < kNarrowScreenWidth;
    if (narrow == m_narrowScreen)
        return;
    m_narrowScreen = narrow;
    relayoutRows<ExercisePreset>(*m_list, narrow, presetCells);
}

void PresetsTabLazyViewModel::createPreset()
{
    if (!m_services.openPresetEditor)
        return;
    whenDone(this, m_services.openPresetEditor(nullptr, "new", false), [this] { m_refresh->bump(); },
             [](const std::exception &) {});
}

void PresetsTabLazyViewModel::editPreset(const ExercisePreset &preset, bool isDuplicating)
{
    if (!m_services.openPresetEditor)
        return;
    // Closing the editor reloads the table whether or not it saved.
    whenDone(this, m_services.openPresetEditor(std::make_shared<const ExercisePreset>(preset), preset.id, isDuplicating),
             [this] { m_refresh->bump(); }, [](const std::exception &) {});
}

void PresetsTabLazyViewModel::deletePreset(const ExercisePreset &preset)
{
    const std::string id = preset.id;
    confirmThenRun(this, *m_services.dialogs, Texts::instance().coaching()->presets()->deleteTitle(),
                   [this, id] { return m_services.deletePreset(id); }, [this] { m_refresh->bump(); });
}

void PresetsTabLazyViewModel::openFilters()
{
    m_filterSheet.open(m_filters,
                       m_services.equipmentCategories ? m_services.equipmentCategories() : std::vector<EquipmentCategory>{},
                       [this](const PresetFilters &filters) { applyFilters(filters); });
}

void PresetsTabLazyViewModel::closeFilters()
{
    m_filterSheet.close();
}

void PresetsTabLazyViewModel::openBulkCreation()
{
    if (m_services.openBulkPresetCreation)
        m_services.openBulkPresetCreation();
}

void PresetsTabLazyViewModel::applyFilters(const PresetFilters &filters)
{
    const bool countChanged = filters.activeFilterCount() != m_filters.activeFilterCount();
    m_filters = filters;
    emit filtersChanged();
    // The list is keyed by the number of active filters: a new number starts it over (search text, sort,
    // selection and pages), the same number keeps them and loads the first page under the new filters.
    if (countChanged)
        makeList();
    else
        m_refresh->bump();
}

} // namespace movara::coaching

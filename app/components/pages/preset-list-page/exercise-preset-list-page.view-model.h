#pragma once

#include "api/dataconnect/_base.h"
#include "components/content-cards/content-records.h"
#include "components/selection-views/preset-filter-dialog.view-model.h"
#include "components/shared/lists/paged-search-list.h"
#include "models/equipment-category.model.h"
#include "models/preset-filters.model.h"

#include <QFuture>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQmlComponent;

namespace movara {

/// What the exercise library reads and where it leads.
struct ExercisePresetListServices {
    using Page = dataconnect::PaginatedResult<ExercisePreset>;
    std::function<QFuture<Page>(int64_t limit, int64_t offset, const PresetFilters &filters, bool ascending,
                                const std::optional<std::string> &sortKey)>
        fetchPage;
    std::function<QFuture<Page>(const std::string &query, int64_t limit, int64_t offset, const PresetFilters &filters,
                                bool ascending, const std::optional<std::string> &sortKey)>
        searchPage;
    /// Calls back on every change of the preset cache (and once at once for its latest one) while the
    /// context lives.
    std::function<void(QObject *context, std::function<void()> changed)> followPresets;
    /// Runs the callback once after the delay (virtual time in tests).
    std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> singleShot;
    /// The equipment categories the filter sheet offers.
    std::function<std::vector<EquipmentCategory>()> equipmentCategories;
    /// Whether the preset editor admits the signed-in user (a coach of an organisation).
    std::function<bool()> canCreatePreset;
    /// Opens the preset editor for a new preset without waiting for it.
    std::function<void()> openNewPreset;
    std::function<std::string()> userId;
};

/// How the page is used: browsing with an app bar, picking with onPreset, or embedded in another page.
struct ExercisePresetListOptions {
    bool hideAppBar = false;
    std::optional<std::string> appBarTitle;
    QQmlComponent *leadingItem = nullptr;
    bool allowDrag = false;
    /// A tapped row with the search field's text as typed; without it a tap opens the preset's page.
    std::function<void(const ExercisePreset &, const std::string &searchText)> onPreset;
    /// "New Exercise" with a blank preset and the search text; without it the preset editor opens.
    std::function<void(const ExercisePreset &, const std::string &searchText)> onNewPreset;
};

/// The exercise library: pages of 50 presets by name from the server, a server search after 300 ms of
/// unchanged text, and the preset filters.
// The base is named in full: the QML type registrar finds a base of another module only by its full name.
class ExercisePresetListPageViewModel : public movara::PagedSearchListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE(<QQmlComponent>)
    Q_MOC_INCLUDE("components/selection-views/preset-filter-dialog.view-model.h")
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY stateChanged)
    Q_PROPERTY(bool showLeading READ showLeading NOTIFY stateChanged)
    Q_PROPERTY(QQmlComponent *leadingItem READ leadingItem CONSTANT)
    Q_PROPERTY(bool hideAppBar READ hideAppBar CONSTANT)
    Q_PROPERTY(QString appBarTitle READ appBarTitle CONSTANT)
    Q_PROPERTY(bool allowDrag READ allowDrag CONSTANT)
    Q_PROPERTY(bool pickMode READ pickMode CONSTANT)
    Q_PROPERTY(bool canCreatePreset READ canCreatePreset CONSTANT)
    /// The open filter sheet; null while none is open.
    Q_PROPERTY(movara::PresetFilterDialogViewModel *filterDialog READ filterDialog NOTIFY filterDialogChanged)
public:
    enum Role { PresetRole = Qt::UserRole + 1, ItemIdRole };

    static constexpr int kPageSize = 50;
    static constexpr int kSkeletonRows = 6;
    static constexpr std::chrono::milliseconds kSearchDebounce{300};
    static constexpr double kLoadMoreTrigger = 200;

    ExercisePresetListPageViewModel(ExercisePresetListServices services, ExercisePresetListOptions options,
                                    QObject *parent = nullptr);
    ~ExercisePresetListPageViewModel() override;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool showEmpty() const { return !isLoading() && m_presets.empty(); }
    QString emptyText() const;
    bool hasActiveFilters() const { return m_filters.hasActiveFilters(); }
    bool showLeading() const;
    QQmlComponent *leadingItem() const { return m_options.leadingItem; }
    bool hideAppBar() const { return m_options.hideAppBar; }
    QString appBarTitle() const;
    bool allowDrag() const { return m_options.allowDrag; }
    bool pickMode() const { return bool(m_options.onPreset); }
    bool canCreatePreset() const;
    PresetFilterDialogViewModel *filterDialog() const;
    const PresetFilters &filters() const { return m_filters; }
    const std::vector<std::shared_ptr<const ExercisePreset>> &presets() const { return m_presets; }

    Q_INVOKABLE void openFilters();
    Q_INVOKABLE void closeFilters();
    Q_INVOKABLE void clearFilters();
    /// A tap on a loaded row in pick mode.
    Q_INVOKABLE void selectPreset(int row);
    Q_INVOKABLE void newPreset();

    /// Restarts at the first page with the search field's trimmed text and the filters.
    void loadPresets() { reload(); }
    void applyFilters(const PresetFilters &filters);
    /// For a page that embeds the library and brings its own leading view: whether it has one to show.
    void setLeadingShown(bool shown);

signals:
    void filterDialogChanged();

protected:
    int itemCount() const override { return int(m_presets.size()); }
    void clearItems() override { m_presets.clear(); }
    void requestPage(const QString &query, int64_t offset, PageTicket ticket) override;

private:

    ExercisePresetListServices m_services;
    bool m_leadingShown = false;
    ExercisePresetListOptions m_options;
    std::vector<std::shared_ptr<const ExercisePreset>> m_presets;
    PresetFilters m_filters;
    PresetFilterSheetSlot m_filterSheet{this, [this] { emit filterDialogChanged(); }};
};

} // namespace movara

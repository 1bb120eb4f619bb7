#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/selection-views/preset-filter-dialog.view-model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {
class DataConnectLazyListViewModel;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

/// The organisation's exercise presets as a paged, searchable, sortable and filterable table with the preset
/// editor, deletion and mass deletion; with a selection callback and no actions it is the preset picker.
/// The table is made afresh whenever the number of active filters changes.
class PresetsTabLazyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise library page or a picker.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_MOC_INCLUDE("components/selection-views/preset-filter-dialog.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list NOTIFY listChanged)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY filtersChanged)
    Q_PROPERTY(QString filterTooltip READ filterTooltip NOTIFY filtersChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    /// The open filter sheet; null while none is open.
    Q_PROPERTY(movara::PresetFilterDialogViewModel *filterDialog READ filterDialog NOTIFY filterDialogChanged)
public:
    struct Options {
        std::function<void(const ExercisePreset &)> onPresetSelected;
        bool allowMultiSelection = true;
        bool showActions = true;
        bool allowDragging = false;
    };

    PresetsTabLazyViewModel(ContentLibraryServices services, Options options, QObject *parent = nullptr);
    ~PresetsTabLazyViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    RefreshCounter &refreshCounter() const { return *m_refresh; }
    const PresetFilters &filters() const { return m_filters; }
    bool hasActiveFilters() const { return m_filters.hasActiveFilters(); }
    QString filterTooltip() const;
    QVariantMap texts() const;
    PresetFilterDialogViewModel *filterDialog() const { return m_filterSheet.dialog(); }

    /// The name cells show the compact availability line below 576 pixels of screen.
    Q_INVOKABLE void setScreenWidth(double width);
    Q_INVOKABLE void createPreset();
    Q_INVOKABLE void openFilters();
    Q_INVOKABLE void openBulkCreation();
    /// The filter sheet's answer: a new count of active filters makes the table afresh, else it reloads.
    void applyFilters(const PresetFilters &filters);

signals:
    void listChanged();
    void filtersChanged();
    void filterDialogChanged();

private:
    void makeList();
    void editPreset(const ExercisePreset &preset, bool isDuplicating);
    void deletePreset(const ExercisePreset &preset);
    void closeFilters();

    ContentLibraryServices m_services;
    Options m_options;
    RefreshCounter *m_refresh = nullptr;
    PresetFilters m_filters;
    bool m_narrowScreen = false;
    DataConnectLazyListViewModel *m_list = nullptr;
    PresetFilterSheetSlot m_filterSheet{this, [this] { emit filterDialogChanged(); }};
};

} // namespace movara::coaching

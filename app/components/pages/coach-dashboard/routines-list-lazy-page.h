#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {
class DataConnectLazyListViewModel;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

/// The coach's routine library: a paged, searchable, sortable table with the routine page, the routine
/// editor, deletion and mass deletion, reloading on every change of the routine cache. Embedded in a
/// schedule editor its rows are drag sources of schedule entries.
class RoutinesListLazyPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router or a schedule editor.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
    Q_PROPERTY(bool showAppBar READ showAppBar CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    struct Options {
        bool showAppBar = true;
        bool allowMultiSelection = true;
        /// Rows carry a schedule entry of the routine when dragged.
        bool allowDragging = false;
    };

    RoutinesListLazyPageViewModel(ContentLibraryServices services, Options options, QObject *parent = nullptr);
    ~RoutinesListLazyPageViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    RefreshCounter &refreshCounter() const { return *m_refresh; }
    bool showAppBar() const { return m_options.showAppBar; }
    QString title() const;
    QVariantMap texts() const;

    Q_INVOKABLE void setScreenWidth(double width);
    /// "New Routine" and "Create First Routine".
    Q_INVOKABLE void createRoutine();

private:
    void editRoutine(std::optional<Routine> routine, bool isDuplicating);

    ContentLibraryServices m_services;
    Options m_options;
    RefreshCounter *m_refresh = nullptr;
    bool m_narrowScreen = false;
    DataConnectLazyListViewModel *m_list = nullptr;
};

} // namespace movara::coaching

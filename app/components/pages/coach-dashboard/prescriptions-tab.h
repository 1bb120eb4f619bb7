#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace movara {
class DataConnectLazyListViewModel;
class GenericListViewModel;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

/// The organisation's prescriptions as a paged, searchable, sortable table: the editor saves the copy it
/// returns, and deletion and mass deletion reload the table.
class PrescriptionsTabLazyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise library page.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit PrescriptionsTabLazyViewModel(ContentLibraryServices services, QObject *parent = nullptr);
    ~PrescriptionsTabLazyViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    RefreshCounter &refreshCounter() const { return *m_refresh; }
    QVariantMap texts() const;

    Q_INVOKABLE void setScreenWidth(double width);
    /// "New Prescription" and "Create First Prescription": the editor on a new prescription.
    Q_INVOKABLE void createPrescription();

private:
    ContentLibraryServices m_services;
    RefreshCounter *m_refresh = nullptr;
    bool m_narrowScreen = false;
    DataConnectLazyListViewModel *m_list = nullptr;
};

/// The same library over the cached prescriptions of the document back end, following the cache.
class PrescriptionsTabRefactoredViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise library page.")
    Q_MOC_INCLUDE("components/shared/lists/generic-list.view-model.h")
    Q_PROPERTY(movara::GenericListViewModel *list READ list CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit PrescriptionsTabRefactoredViewModel(ContentLibraryServices services, QObject *parent = nullptr);
    ~PrescriptionsTabRefactoredViewModel() override;

    GenericListViewModel *list() const { return m_list; }
    QVariantMap texts() const;
    Q_INVOKABLE void createPrescription();

private:
    ContentLibraryServices m_services;
    GenericListViewModel *m_list = nullptr;
};

/// A prescription as a new one starts: rep-range metric "Reps", intensity metric "RIR".
ExerciseBehavior newPrescription();

} // namespace movara::coaching

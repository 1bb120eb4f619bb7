#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {
class GenericListViewModel;
} // namespace movara

namespace movara::coaching {

/// The cached programs as the program editor's "Select Schedules" list: every row ticked or not, each change
/// of the ticked set reported, searched and sorted in memory, with edit, duplicate, delete and create.
class SchedulesTabRefactoredViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program editor's dialog.")
    Q_MOC_INCLUDE("components/shared/lists/generic-list.view-model.h")
    Q_PROPERTY(movara::GenericListViewModel *list READ list CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    SchedulesTabRefactoredViewModel(ContentLibraryServices services, QSet<QString> initialSelectedIds,
                                    std::function<void(const QSet<QString> &)> onSelectionChanged, QObject *parent = nullptr);
    ~SchedulesTabRefactoredViewModel() override;

    GenericListViewModel *list() const { return m_list; }
    QVariantMap texts() const;
    /// "Create Schedule" and "Create First Schedule": the schedule page on a new template, not stored.
    Q_INVOKABLE void createSchedule();

private:
    /// The client cell: the owner once loaded, "Unknown" with the default picture until then.
    QVariant clientCell(const SequentialSchedule &schedule);

    ContentLibraryServices m_services;
    QHash<QString, std::optional<User>> m_owners;
    QSet<QString> m_loadingOwners;
    GenericListViewModel *m_list = nullptr;
};

/// Opens the schedule page on the record, or on the id without one; settles when it closes.
QFuture<void> openScheduleEditPage(const ContentLibraryServices &services, const std::optional<std::string> &scheduleId,
                                   std::shared_ptr<const SequentialSchedule> schedule = {}, bool isDuplicating = false,
                                   bool initialIsEditing = false);
/// Opens the schedule page of the id, not editing.
QFuture<void> openSchedulePage(const ContentLibraryServices &services, const std::string &scheduleId);

} // namespace movara::coaching

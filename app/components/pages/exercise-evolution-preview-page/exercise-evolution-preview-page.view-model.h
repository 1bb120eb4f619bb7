#pragma once

#include "components/pages/exercise-evolution-preview-page/evolution-preview.looks.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// The page that shows one evolution before it is applied, in either scheme: what goes, what comes, whether
/// the user is ready, and the buttons to apply, skip or reverse it.
class ExerciseEvolutionPreviewPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the evolution pages")
    Q_PROPERTY(movara::EvolutionPreviewLook look READ look NOTIFY lookChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The routine page state (a RoutinePageState) that the evolutions of an opened row read and open their
    /// own previews over; null when the rows show no evolutions.
    Q_PROPERTY(QObject *pageState READ pageState CONSTANT)
    /// The routine page (a RoutinePageViewModel) whose previews show the exercise rows; null for cards.
    Q_PROPERTY(QObject *rowPage READ rowPage NOTIFY rowPageChanged)
public:
    /// What differs between the two schemes.
    struct Scheme {
        std::string evolutionId;
        /// The page for the opened row.
        std::function<EvolutionPreviewLook(std::optional<int> expandedRow)> look;
        /// The schedule that skipping writes, read at the tap; null while there is none.
        std::function<SchedulePtr()> schedule;
        /// Applies the evolution; true when it was applied.
        std::function<QFuture<bool>()> execute;
        /// The older scheme closes first and applies behind the page, on the routine page that shows its own
        /// progress and errors; the newer scheme waits and closes only once the evolution was applied.
        bool closesBeforeExecuting = false;
        /// What an opened row's own evolutions work on: the older scheme's calling routine page, so that their
        /// buttons open the next preview on top of this one. The newer scheme's rows show no evolutions.
        QPointer<QObject> pageState;
    };
    struct Services {
        /// Starts writing the schedule; nobody waits for it.
        std::function<void(const SchedulePtr &schedule)> updateScheduleStatus;
    };

    ExerciseEvolutionPreviewPageViewModel(Scheme scheme, Services services, QObject *parent = nullptr);

    EvolutionPreviewLook look() const { return m_look; }
    bool busy() const { return m_busy; }
    QObject *pageState() const { return m_scheme.pageState; }
    QObject *rowPage() const { return m_rowPage; }
    /// The routine page whose exercise previews show the rows whole (the older scheme's, over a routine page
    /// state of its own); the page owns it. Without one the rows show their exercises' cards.
    void setRowPage(QObject *page);

    /// "Skip For Now": the evolution is ignored in the schedule, and the page closes.
    Q_INVOKABLE void skip();
    Q_INVOKABLE void execute();
    Q_INVOKABLE void close();
    /// A tap on a row; `isCollapsed` is undefined when the row does not say.
    Q_INVOKABLE void selectExercise(int row, const QVariant &isCollapsed = {});
    /// Builds the page again (the schedule it reads has arrived or changed).
    void refresh();

signals:
    void lookChanged();
    void busyChanged();
    void rowPageChanged();
    void closed();

private:
    void setBusy(bool busy);

    Scheme m_scheme;
    Services m_services;
    QPointer<QObject> m_rowPage;
    std::optional<int> m_expandedRow;
    EvolutionPreviewLook m_look;
    bool m_busy = false;
};

} // namespace movara

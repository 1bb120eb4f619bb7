#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class ProgramPageState;

/// The full-schedule block of the personal program: its edit switch between the calendar and the manual
/// reorder, its skip-to-day switch, and the card that tells when the days diverged from the chosen weekdays.
class ProgramCalendarWidgetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The personal program page's model makes its calendar block.")
    Q_PROPERTY(bool reorderMode READ reorderMode NOTIFY changed)
    Q_PROPERTY(bool skipToMode READ skipToMode NOTIFY changed)
    Q_PROPERTY(bool showDivergence READ showDivergence NOTIFY changed)
    /// The divergence card's text, naming the chosen weekdays.
    Q_PROPERTY(QString divergenceText READ divergenceText NOTIFY changed)
public:
    struct Services {
        /// The skip-to-day explanation: true only for "Select day".
        std::function<QFuture<std::optional<bool>>()> explainSkipToDay;
        /// Runs the work behind the blocking spinner with the message.
        std::function<QFuture<void>(const QString &message, std::function<QFuture<void>()> work)> showSpinnerWhile;
    };

    ProgramCalendarWidgetViewModel(ProgramPageState &state, Services services, QObject *parent = nullptr);

    bool reorderMode() const;
    bool skipToMode() const;
    bool showDivergence() const;
    QString divergenceText() const;
    /// The names of the chosen weekdays, Monday first; none when the answers plan by a weekly count.
    QStringList selectedWeekdayNames() const;

    /// The edit button: leaving the reorder first merges the edits into the running program.
    Q_INVOKABLE void toggleReorder() { (void)toggleReorderAndAwait(); }
    QFuture<void> toggleReorderAndAwait();
    /// The reorder's Done: merges the edits and leaves both reorder and edit mode.
    Q_INVOKABLE void finishReorder() { (void)finishReorderAndAwait(); }
    QFuture<void> finishReorderAndAwait();
    /// On: only after the explanation was answered with "Select day". Off: at once.
    Q_INVOKABLE void toggleSkipTo() { (void)toggleSkipToAndAwait(); }
    QFuture<void> toggleSkipToAndAwait();
    /// Plans the days onto the chosen weekdays again; not awaited.
    Q_INVOKABLE void resetToWeekdays();

signals:
    void changed();

private:
    QFuture<void> syncWithTemplate();

    ProgramPageState &m_state;
    Services m_services;
};

} // namespace movara

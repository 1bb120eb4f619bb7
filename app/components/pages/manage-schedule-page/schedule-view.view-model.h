#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;
class ProgramPageState;
class ScheduleEntry;
class SchedulePhase;
class SchedulePhaseGridViewModel;

/// The phases of the page state's working schedule as a column of blocks, one row per displayed phase: the
/// header texts, the date range, the day grid, the legend and the week controls; in edit mode the phases are
/// added, duplicated, renamed, described, deleted and reordered. Every change is made to the working copy
/// in memory and the page state is notified, so that its change detection sees it; storing is the page's.
class ScheduleViewViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule page makes its schedule view.")
    Q_PROPERTY(int phaseCount READ phaseCount NOTIFY changed)
    /// Exactly one phase: its block stands without header and card.
    Q_PROPERTY(bool standalone READ standalone NOTIFY changed)
    Q_PROPERTY(bool editMode READ editMode NOTIFY changed)
    Q_PROPERTY(bool skipToMode READ skipToMode NOTIFY changed)
    Q_PROPERTY(bool isSkeleton READ isSkeleton NOTIFY changed)
    /// The edit-phase dialog of a phase being added.
    Q_PROPERTY(bool draftOpen READ draftOpen NOTIFY draftChanged)
    Q_PROPERTY(QString draftTitle READ draftTitle NOTIFY draftChanged)
    Q_PROPERTY(QString draftSubtitle READ draftSubtitle NOTIFY draftChanged)
    /// "Please enter a name" after Done on an empty name.
    Q_PROPERTY(QString draftError READ draftError NOTIFY draftChanged)
    /// The dialog that asks which phase to duplicate, and its entries: maps with "title" and "subtitle".
    Q_PROPERTY(bool duplicateChoiceOpen READ duplicateChoiceOpen NOTIFY duplicateChoiceChanged)
    Q_PROPERTY(QVariantList duplicateChoices READ duplicateChoices NOTIFY duplicateChoiceChanged)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        TitleRole,
        /// The title, else "Phase" and the position from 1: for lists that need a name.
        NameRole,
        SubtitleRole,
        HasSubtitleRole,
        DateRangeRole,
        GridRole,
        /// Maps with "color" (a token), "text", "current" (the current-day mark).
        LegendRole,
        ShowRemoveWeekRole,
        ShowCopyWeekRole,
        DayCountRole,
    };
    Q_ENUM(Role)

    struct Services {
        std::function<int64_t()> nowMs;
        CommonDialogs *dialogs = nullptr;
        std::function<void(const QString &message)> showSnackbar;
        /// Whether the signed-in user is a coach.
        std::function<bool()> isCoach;
        /// Opens the sheet of the selected day.
        std::function<void(bool showCompletedWorkouts)> showSelectedRoutinePreview;
        /// Opens the phase schedule builder for a copy of the phase and the user id; settles with the built
        /// phase, none when it was left. None while there is no builder: its entry is hidden.
        using OpenScheduleBuilder = std::function<QFuture<std::optional<SchedulePhase>>(
            const SchedulePhase &phase, const std::optional<std::string> &uid)>;
        OpenScheduleBuilder openScheduleBuilder;
    };

    ScheduleViewViewModel(ProgramPageState &state, Services services, QObject *parent = nullptr);
    ~ScheduleViewViewModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int phaseCount() const;
    bool standalone() const { return phaseCount() == 1; }
    bool editMode() const;
    bool skipToMode() const;
    bool isSkeleton() const;
    bool draftOpen() const { return m_draft != nullptr; }
    QString draftTitle() const;
    QString draftSubtitle() const;
    QString draftError() const { return m_draftError; }
    bool duplicateChoiceOpen() const { return m_duplicateChoiceOpen; }
    QVariantList duplicateChoices() const;
    SchedulePhaseGridViewModel *grid(int row) const;

    /// "dd.MM.yyyy - dd.MM.yyyy": the phase's first day and the day after its last; empty without a start.
    QString dateRangeText(int row) const;
    /// Local start of the phase's first day; none for a schedule not started.
    std::optional<int64_t> phaseStartMs(int row) const;

    // The header, written into the phase as the user types.
    Q_INVOKABLE void setPhaseTitle(int row, const QString &title);
    /// An empty text is no description.
    Q_INVOKABLE void setPhaseSubtitle(int row, const QString &subtitle);
    /// "Add description": an empty description to type into.
    Q_INVOKABLE void addDescription(int row);
    /// Asks first; removes the phase when confirmed.
    Q_INVOKABLE void deletePhase(int row);
    /// Moves the phase at `from` before the phase that stood at `to` (the list's length for the end).
    Q_INVOKABLE void movePhase(int from, int to);
    /// A phase dropped on the block at `onto`: it goes before that block, or after it.
    Q_INVOKABLE void movePhaseOnto(int from, int onto, bool after) { movePhase(from, onto + (after ? 1 : 0)); }

    // The week controls.
    Q_INVOKABLE void addWeek(int row);
    Q_INVOKABLE void removeWeek(int row);
    Q_INVOKABLE void copyLastWeek(int row);

    // Adding and duplicating phases.
    /// A new phase of seven empty days, held in the edit-phase dialog until Done.
    Q_INVOKABLE void addPhase();
    Q_INVOKABLE void setDraftTitle(const QString &title);
    Q_INVOKABLE void setDraftSubtitle(const QString &subtitle);
    /// Done: appends the phase when it has a name, else shows the error.
    Q_INVOKABLE void confirmDraft();
    Q_INVOKABLE void cancelDraft();
    /// The copy button: one phase is copied at once, of more the user picks one.
    Q_INVOKABLE void duplicatePhase();
    Q_INVOKABLE void chooseDuplicate(int row);
    Q_INVOKABLE void cancelDuplicate();

    /// The skip card's Cancel.
    Q_INVOKABLE void cancelSkipToMode();
    /// A tap on a day of the phase's grid.
    void tapDay(int row, const ScheduleEntry &day, int dayIndex);

    // The schedule builder entry, on a window of the width.
    Q_INVOKABLE bool showsScheduleBuilder(double windowWidth) const;
    Q_INVOKABLE void openScheduleBuilder(int row, double windowWidth);
    /// The builder's phase takes the place of the phase it was opened for, found by id; when that phase is
    /// gone it is appended and the user is told.
    void applyScheduleBuilderResult(const std::optional<std::string> &openedPhaseId, SchedulePhase result);

signals:
    void changed();
    void draftChanged();
    void duplicateChoiceChanged();

private:
    std::vector<SchedulePhase> *phases() const;
    void refresh();
    /// Keeps every day's links to its place current, so that the grids' phase checks and the selection see
    /// the positions as shown.
    void linkDays();
    void appendPhase(SchedulePhase phase);
    void changedPhases();

    ProgramPageState &m_state;
    Services m_services;
    std::vector<SchedulePhaseGridViewModel *> m_grids;
    int m_rows = 0;
    std::unique_ptr<SchedulePhase> m_draft;
    QString m_draftError;
    bool m_duplicateChoiceOpen = false;
    bool m_refreshing = false;
};

} // namespace movara

#pragma once

#include "components/shared/exercises/exercise-handle.h"
#include "components/shared/nested-reorderable-exercise-list.edits.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class Routine;

/// What an exercise editor page is opened with.
struct ExerciseEditorRequest {
    enum class Page { baseExercise, superset, alternatives };
    Page page = Page::baseExercise;
    /// A copy of the entry to edit.
    ExerciseHandle exercise;
    /// None for a warm-up block, whose editor runs without one.
    std::shared_ptr<const Routine> routine;
    bool inSuperset = false;
    bool isCircuit = false;
    std::optional<int64_t> rounds;
    bool isDuplicate = false;
    bool presetMode = false;
    /// The alternatives editor takes supersets as members.
    bool allowSupersets = false;
};

/// Opens the editor pages of exercises and groups.
class IExerciseEditorLauncher {
public:
    virtual ~IExerciseEditorLauncher() = default;
    /// Settles with the saved exercise, or none when the page closed without saving.
    virtual QFuture<std::optional<ExerciseHandle>> openExerciseEditor(const ExerciseEditorRequest &request) = 0;
};

/// One line of the flattened list: an entry's card or one of the line targets around it.
struct NestedExerciseRow {
    enum class Kind { card, line };
    Kind kind = Kind::card;
    /// "base", "superset", "warmup", "alternatives" or "unsupported".
    QString entryKind;
    QString entryId;
    /// The id of the top-level entry whose block the row belongs to.
    QString blockId;
    /// The index path: top-level index, then member index.
    std::vector<int> path;
    int level = 0;
    /// Lines only.
    InsertPosition position = InsertPosition::before;
    QString lineLabel;
    int lineHeight = 0;
    bool isLastMember = false;
    /// A line of the first or the last top-level entry.
    bool isEdgeOfList = false;
    /// The last row of a top-level entry's block.
    bool endsBlock = false;
    bool hasMembers = false;
    bool hasParent = false;
    QString name;
    QString subtitle;
    int memberCount = 0;
    std::optional<int64_t> setCountOverwrite;
    ExerciseHandle exercise;
};

/// The drag-and-drop editor of an exercise list with supersets, warm-up blocks and alternatives groups. It
/// edits the caller's list in place; the caller keeps the list alive while the model lives and reads it
/// back. Rows never come or go during a drag (dragged entries and closed lines only collapse), so that the
/// card being dragged keeps its pointer grab.
class NestedReorderableExerciseListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that owns the exercise list.")
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged)
    /// A move waits for the superset editor; no other edit starts meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rebuilt)
public:
    enum Role {
        RowKindRole = Qt::UserRole + 1,
        EntryKindRole,
        EntryIdRole,
        LevelRole,
        LineLabelRole,
        LineHeightRole,
        GhostRole,
        HiddenRole,
        IsLastMemberRole,
        EndsBlockRole,
        NameRole,
        SubtitleRole,
        MemberCountRole,
        SetCountOverwriteRole,
        ExerciseRole,
        HelpTextRole,
    };
    Q_ENUM(Role)

    struct Services {
        IExerciseEditorLauncher *editors = nullptr;
        /// The delete question; true when confirmed.
        std::function<QFuture<bool>(const DeleteExerciseQuestion &question)> confirmDelete;
        std::function<void(const std::string &message)> showError;
        std::function<void(const QString &message)> showSnackBar;
    };

    NestedReorderableExerciseListModel(ExerciseRoutineList &exercises, std::shared_ptr<const Routine> routine,
                                       Services services, QObject *parent = nullptr);
    NestedReorderableExerciseListModel(ExerciseWorkoutList &exercises, std::shared_ptr<const Routine> routine,
                                       Services services, QObject *parent = nullptr);
    ~NestedReorderableExerciseListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const NestedExerciseRow &row(int index) const { return m_rows.at(static_cast<size_t>(index)); }

    bool dragging() const { return m_dragRow.has_value(); }
    bool busy() const { return m_busy; }
    bool isEmpty() const { return m_rows.empty(); }
    std::optional<InsertPosition> hoverPosition() const { return m_hoverPosition; }
    QString hoveredId() const { return m_hoveredId; }

    /// Lays the rows out again from the caller's list.
    Q_INVOKABLE void rebuild();
    /// A long press on the row's card.
    Q_INVOKABLE void startDrag(int row);
    Q_INVOKABLE void hover(int row);
    Q_INVOKABLE void leave(int row);
    Q_INVOKABLE bool willAccept(int row) const;
    /// The drop of the dragged card on the row's target; a refused drop changes nothing.
    Q_INVOKABLE void drop(int row);
    Q_INVOKABLE void endDrag();
    /// The delete icon of the row's card.
    Q_INVOKABLE void remove(int row);
    /// A tap on the row's card.
    Q_INVOKABLE void edit(int row);
    /// The reorder icon: it only tells how to move entries.
    Q_INVOKABLE void showReorderHint();

    /// Settles when the last move, delete or edit has reached the list.
    QFuture<void> lastEdit() const { return m_lastEdit; }

signals:
    void dragChanged();
    void busyChanged();
    void rebuilt();

private:
    class Tree;
    template <typename Family> class TreeOf;

    /// Line targets open while an exercise without members, or an alternatives group, is dragged.
    bool linesOpen() const;
    bool isHidden(const NestedExerciseRow &row) const;
    bool isGhost(const NestedExerciseRow &row) const;
    void refreshDragRoles();
    void setBusy(bool busy);
    /// Marks the rows stale and rebuilds once the current event is handled: the edit may come from a
    /// delegate's own handler, which must not be destroyed while it runs.
    void finishEdit(QFuture<void> edit);

    std::unique_ptr<Tree> m_tree;
    Services m_services;
    std::vector<NestedExerciseRow> m_rows;
    std::optional<int> m_dragRow;
    QString m_hoveredId;
    std::optional<InsertPosition> m_hoverPosition;
    bool m_busy = false;
    bool m_stale = false;
    QFuture<void> m_lastEdit = QtFuture::makeReadyFuture();
};

} // namespace movara

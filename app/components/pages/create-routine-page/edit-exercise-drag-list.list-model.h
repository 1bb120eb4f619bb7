#pragma once

#include "blocs/exercise-drag-list.state.h"
#include "components/shared/exercises/exercise-handle.h"
#include "models/json.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara {

/// What a library row carried into an exercise list: a preset to fill a new exercise from, or a template to copy.
std::optional<DraggedExercise> dragListLibraryPayload(const QVariant &payload);

/// The rows of an editable exercise list as the view draws them: a drop gap before every item and after
/// the last of each level, the items, and the members of open groups below their group. During a drag
/// rows never come or go (the dragged item's handlers keep the pointer); the dragged item, its members and
/// the gap in front of it only collapse, and the other gaps open wider.
class EditExerciseDragListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that owns the exercise list.")
    Q_PROPERTY(movara::ExerciseDragListState *state READ state CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged)
    Q_PROPERTY(bool showMergeText READ showMergeText NOTIFY mergeHintChanged)
    Q_PROPERTY(bool mergeHint READ mergeHint NOTIFY mergeHintChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(bool showError READ showError CONSTANT)
    Q_PROPERTY(bool showEmptyState READ showEmptyState CONSTANT)
    Q_PROPERTY(int hoveredGap READ hoveredGap NOTIFY hoverChanged)
public:
    enum Role {
        RowKindRole = Qt::UserRole + 1,
        LevelRole,
        NameRole,
        KindLabelRole,
        ExerciseRole,
        SetCountOverwriteRole,
        GapHeightRole,
        HiddenRole,
        ExpandedRole,
        IsCompactRole,
        PathTextRole,
        HelpTextRole,
        /// A base exercise's full card shows more than its name, chips and picture stand-in: a preset's
        /// picture, the lock, a note or tutor button, a title of two lines. Only such cards make those parts.
        HasExtrasRole,
    };
    Q_ENUM(Role)

    /// A drop gap's height while nothing hovers it.
    static constexpr int kGapHeight = 8;
    static constexpr int kDraggingGapHeight = 20;
    static constexpr int kClosingGapHeight = 50;

    EditExerciseDragListModel(ExerciseDragListState *state, bool showError, bool showEmptyState, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    ExerciseDragListState *state() const { return m_state; }
    bool isEmpty() const { return m_state->isEmpty(); }
    bool dragging() const { return m_dragRow.has_value(); }
    bool mergeHint() const { return m_state->mergeHover(); }
    bool showMergeText() const { return m_state->mergeHover() && m_state->allowMergeSuperset(); }
    QString emptyTitle() const;
    bool showError() const { return m_showError; }
    bool showEmptyState() const { return m_showEmptyState; }
    /// The gap row that a drag over the list is over, or -1.
    int hoveredGap() const;
    const ExerciseIndexPath &pathOf(int row) const { return m_rows.at(static_cast<size_t>(row)).path; }

    /// The measured width, on every layout.
    /// The item being dragged out of this list; none while nothing is dragged.
    std::optional<DraggedExercise> draggedExercise() const;
    Q_INVOKABLE void setWidth(qreal width);
    Q_INVOKABLE void startDrag(int row);
    Q_INVOKABLE void endDrag();
    /// The dragged item over a card: true when the card would merge with it.
    Q_INVOKABLE void hoverCard(int row);
    Q_INVOKABLE void leaveCard(int row);
    /// A drag over the list is over the row `row` now (-1, or a collapsed row: over none): one drop target
    /// for the whole list, so that the rows make none of their own. A card tells whether it would merge, a
    /// gap that it would take the drop.
    Q_INVOKABLE void hoverRow(int row);
    /// A drop over the row `row`: into its gap or onto its card, else (off the rows) at the end.
    Q_INVOKABLE void dropOnRow(int row, const QVariant &libraryPayload = {});
    /// A drop into a gap: the dragged item of this list, else the library row's payload (a preset or a
    /// template), which the list adds there.
    Q_INVOKABLE void dropOnGap(int row, const QVariant &libraryPayload = {});
    /// A drop onto a card: the dragged item merges where it may; a library row lands in front of the card.
    Q_INVOKABLE void dropOnCard(int row, const QVariant &libraryPayload = {});
    /// A library row let go over the list but off its gaps and cards: appended.
    Q_INVOKABLE void dropAtEnd(const QVariant &libraryPayload);
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void showReorderHint();
    /// Lays the rows out again from the list: rows of exercises still in it move or change in place, so the
    /// view keeps the delegates it made for them. Every record is compared with what its card shows.
    Q_INVOKABLE void rebuild();

signals:
    void isEmptyChanged();
    void dragChanged();
    void mergeHintChanged();
    void hoverChanged();

private:
    struct Row {
        enum class Kind { gap, base, superset, alternatives };
        Kind kind = Kind::gap;
        ExerciseIndexPath path;
        int level = 0;
        bool closing = false;
        QString name;
        ExerciseHandle exercise;
        /// What `exercise` writes out, null until it is first compared: a later record of the same kind is the
        /// same when it writes the same.
        Json exerciseJson;
        std::optional<int64_t> setCount;
        bool expanded = false;
        /// The exercise record the row stands for (the group's, for its closing gap): a row keeps its place
        /// among the view's delegates while the record is in the list.
        const void *record = nullptr;
        /// While the rows are laid out: the base exercise's slot in the list, copied into `exercise` only
        /// when the row is new or its record changed.
        const ValuePtr<ExerciseRoutine> *planSlot = nullptr;
        const ValuePtr<ExerciseWorkout> *logSlot = nullptr;
        /// While the rows are laid out after a change of places only: the record whose name the row shows,
        /// taken from the shown row of the same place, or written out only when the row is new.
        const Exercise *nameSource = nullptr;
    };

    /// Items of one list, by the place of the list's first item: from `first` up to `last`.
    struct ItemRange {
        ExerciseIndexPath firstOfList;
        size_t first = 0;
        size_t last = 0;
    };

    /// `rebuild()` after the state's own change: records are compared only when one may have changed.
    void refresh();
    /// After a move within one list, only the rows of the items between its two places are laid out again;
    /// false when the change was of another kind and the whole list is to be laid out.
    bool refreshMovedItems();
    bool isShown(const ExerciseIndexPath &placeInList) const;
    /// The rows of the whole list, or only those of the items of `range` without the list's closing gap.
    std::vector<Row> layOut(const ItemRange *range) const;
    /// Turns the `count` shown rows from `base` into `next` by removals, moves and insertions, and tells which
    /// rows changed. False, changing nothing, where only a reset would do and the window is not the whole list.
    bool applyRows(std::vector<Row> next, int base, int count);
    bool isHidden(const Row &row) const;
    int gapHeight(const Row &row) const;
    DraggedExercise draggedPayload() const;
    void onStateChanged();

    QPointer<ExerciseDragListState> m_state;
    bool m_showError;
    bool m_showEmptyState;
    std::vector<Row> m_rows;
    /// No two of `m_rows` stand for the same place of the same record, so that an edit can move them.
    bool m_rowsUnique = true;
    std::optional<int> m_dragRow;
    /// The row a drag over the list is over, or -1.
    int m_hoverRow = -1;
    bool m_stale = false;
    /// The move within one list that is all the state changed since the rows were laid out, if it is.
    std::optional<ExerciseDragListState::SiblingMove> m_pendingMove;
    /// Records may have been edited in place since the rows were last laid out.
    bool m_contentStale = true;
    bool m_shownCompact = false;
    /// Whether the list was empty when the rows were last laid out: the views hear only of a change, not of
    /// every edit.
    bool m_shownEmpty = false;
};

} // namespace movara

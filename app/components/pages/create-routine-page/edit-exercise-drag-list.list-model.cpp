#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"

#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/shared/exercises/exercise-card.h"
#include "components/shared/exercises/exercise-family.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QTimer>

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace movara {

namespace {

QString dragListPathText(const ExerciseIndexPath &path)
{
    QStringList parts;
    for (int index : path)
        parts.append(QString::number(index));
    return parts.join(QLatin1Char('.'));
}

/// What a base exercise's full card shows beyond its name, chips and picture stand-in, as the card draws it.
bool dragListCardHasExtras(const ExerciseHandle &exercise, std::optional<int64_t> setCount)
{
    const ExerciseCardLook look =
        exercise.visit([&setCount](auto &slot) { return exerciseCard(slot, setCount); }, ExerciseCardLook());
    return !look.previewUrl.isEmpty() || look.showLock || !look.note.isEmpty() || look.showTutor ||
           !look.alternativesLine.isEmpty() || look.title.twoLines();
}

/// Logs what an edit of the list failed with; the list state has shown what the user needs to see.
void dragListLogFailure(const QObject *receiver, QFuture<void> edit)
{
    whenDone(
        receiver, std::move(edit), [] {},
        [](const std::exception &error) { log().warning(std::string("An edit of the exercise list failed: ") + error.what()); });
}

} // namespace

std::optional<DraggedExercise> dragListLibraryPayload(const QVariant &payload)
{
    if (!payload.canConvert<coaching::DraggedExercise>())
        return std::nullopt;
    const auto row = payload.value<coaching::DraggedExercise>();
    if (row.exercise())
        return DraggedExercise{DragListExercise{row.exercise(), {}}, nullptr, std::nullopt, std::nullopt};
    if (row.preset())
        return DraggedExercise{std::nullopt, row.preset(), std::nullopt, std::nullopt};
    return std::nullopt;
}

EditExerciseDragListModel::EditExerciseDragListModel(ExerciseDragListState *state, bool showError, bool showEmptyState,
                                                     QObject *parent)
    : QAbstractListModel(parent), m_state(state), m_showError(showError), m_showEmptyState(showEmptyState)
{
    connect(state, &ExerciseDragListState::changed, this, &EditExerciseDragListModel::onStateChanged);
    connect(state, &ExerciseDragListState::mergeHoverChanged, this, &EditExerciseDragListModel::mergeHintChanged);
    // Only a change between full and compact rows reaches the delegates: each one rebuilds its item.
    connect(state, &ExerciseDragListState::layoutChanged, this, [this] {
        if (m_state->isCompact() == m_shownCompact)
            return;
        m_shownCompact = m_state->isCompact();
        if (!m_rows.empty())
            emit dataChanged(index(0), index(rowCount() - 1), {IsCompactRole});
    });
    m_shownCompact = state->isCompact();
    rebuild();
}

int EditExerciseDragListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QHash<int, QByteArray> EditExerciseDragListModel::roleNames() const
{
    return {{RowKindRole, "rowKind"},
            {LevelRole, "level"},
            {NameRole, "name"},
            {KindLabelRole, "kindLabel"},
            {ExerciseRole, "exercise"},
            {SetCountOverwriteRole, "setCountOverwrite"},
            {GapHeightRole, "gapHeight"},
            {HiddenRole, "hidden"},
            {ExpandedRole, "expanded"},
            {IsCompactRole, "isCompact"},
            {PathTextRole, "pathText"},
            {HelpTextRole, "helpText"},
            {HasExtrasRole, "hasExtras"}};
}

QVariant EditExerciseDragListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    auto *texts = Texts::instance().editRoutine();
    switch (role) {
    case RowKindRole:
        switch (row.kind) {
        case Row::Kind::gap:
            return QStringLiteral("gap");
        case Row::Kind::base:
            return QStringLiteral("base");
        case Row::Kind::superset:
            return QStringLiteral("superset");
        case Row::Kind::alternatives:
            return QStringLiteral("alternatives");
        }
        return {};
    case LevelRole:
        return row.level;
    case NameRole:
        return row.name;
    case KindLabelRole:
        return row.kind == Row::Kind::superset       ? texts->exerciseDragList()->superset()
               : row.kind == Row::Kind::alternatives ? texts->exerciseDragList()->alternativeExercises()
                                                     : QString();
    case ExerciseRole:
        return QVariant::fromValue(row.exercise);
    case SetCountOverwriteRole:
        return row.setCount ? QVariant(static_cast<int>(*row.setCount)) : QVariant();
    case GapHeightRole:
        return gapHeight(row);
    case HiddenRole:
        return isHidden(row);
    case ExpandedRole:
        return row.expanded;
    case IsCompactRole:
        return m_shownCompact;
    case PathTextRole:
        return dragListPathText(row.path);
    case HelpTextRole:
        return texts->exerciseEditors()->supersetHelp();
    case HasExtrasRole:
        return row.kind == Row::Kind::base && dragListCardHasExtras(row.exercise, row.setCount);
    default:
        return {};
    }
}

QString EditExerciseDragListModel::emptyTitle() const
{
    auto *texts = Texts::instance().editRoutine()->exerciseDragList();
    return m_showError ? texts->workoutMustHaveAtLeastOneExercise() : texts->noExerciseYet();
}

namespace {

template <typename Family> struct DragListRowsOf {
    using Base = typename ExerciseFamily<Family>::Base;
    using Superset = typename ExerciseFamily<Family>::Superset;
    using Alternatives = typename ExerciseFamily<Family>::Alternatives;

    /// What a slot stands for among the rows, with a group's members.
    struct Slot {
        bool superset = false;
        std::vector<ValuePtr<Family>> *members = nullptr;
    };
    /// Asked of every slot on every edit. The plain kinds are told by their exact type: a cast through the
    /// exercises' virtual bases costs more than the rest of a row. Any other kind (a challenge, an EMOM, a
    /// kind derived from a group) is cast.
    static Slot slotOf(Family *entry)
    {
        const std::type_info &type = typeid(*entry);
        if (type == typeid(Base))
            return {};
        if (type == typeid(Superset))
            return {true, &static_cast<Superset *>(entry)->exercises};
        if (type == typeid(Alternatives))
            return {false, &static_cast<Alternatives *>(entry)->exercises};
        if (auto *superset = dynamic_cast<Superset *>(entry))
            return {true, &superset->exercises};
        if (auto *alternatives = dynamic_cast<Alternatives *>(entry))
            return {false, &alternatives->exercises};
        return {};
    }
};

/// A row's place among the rows: its record and what the row is of it.
struct DragListRowKey {
    const void *record;
    int role; // 0 the item, 1 the gap in front of it, 2 the closing gap of its members
    bool operator==(const DragListRowKey &other) const { return record == other.record && role == other.role; }
};

/// The rows' places by their keys, sorted once: every edit looks up each of hundreds of rows, and a hash map
/// would allocate a node for every one of them.
class DragListRowIndex {
public:
    template <typename Rows, typename KeyOf>
    DragListRowIndex(const Rows &rows, KeyOf keyOf)
    {
        m_entries.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            m_entries.push_back({keyOf(rows[i]), int(i)});
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) { return before(a.key, b.key); });
        m_unique = std::adjacent_find(m_entries.begin(), m_entries.end(),
                                      [](const Entry &a, const Entry &b) { return a.key == b.key; }) == m_entries.end();
    }
    /// Whether no two rows share a key.
    bool isUnique() const { return m_unique; }
    /// The place of the row of this key, or -1.
    int find(const DragListRowKey &key) const
    {
        const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                            [](const Entry &entry, const DragListRowKey &k) { return before(entry.key, k); });
        return found != m_entries.end() && found->key == key ? found->at : -1;
    }

private:
    struct Entry {
        DragListRowKey key;
        int at;
    };
    static bool before(const DragListRowKey &a, const DragListRowKey &b)
    {
        return std::less<const void *>()(a.record, b.record) || (a.record == b.record && a.role < b.role);
    }
    std::vector<Entry> m_entries;
    bool m_unique = true;
};

} // namespace

std::vector<EditExerciseDragListModel::Row> EditExerciseDragListModel::layOut(const ItemRange *range) const
{
    std::vector<Row> rows;
    // An edit seldom changes the count of rows by much: the shown ones are a fair guess.
    rows.reserve(range ? 0 : m_rows.size());
    // The rows of the items from `first` up to `last` of one list (and of their open members), and the list's
    // closing gap where it `closes`.
    const auto walk = [this, &rows](auto &self, auto &list, const ExerciseIndexPath &parent, int level, const void *owner,
                                    size_t first, size_t last, bool closes) -> void {
        using Family = std::remove_const_t<std::remove_reference_t<decltype(*list.front())>>;
        using Rows = DragListRowsOf<Family>;
        for (size_t i = first; i < last; ++i) {
            ExerciseIndexPath path = parent;
            path.push_back(static_cast<int>(i));
            Row gap;
            gap.path = path;
            gap.level = level;
            gap.record = list[i].get();
            rows.push_back(std::move(gap));
            Row item;
            item.path = std::move(path);
            item.level = level;
            item.record = list[i].get();
            // After a move alone the shown row of the record still has the name; only a new row writes it.
            if (m_contentStale)
                item.name = QString::fromStdString(list[i]->localizedName());
            else
                item.nameSource = list[i].get();
            const auto slot = Rows::slotOf(list[i].get());
            auto *members = slot.members;
            if (slot.superset) {
                item.kind = Row::Kind::superset;
            } else if (members) {
                item.kind = Row::Kind::alternatives;
            } else {
                item.kind = Row::Kind::base;
                if constexpr (ExerciseFamily<Family>::isLog)
                    item.logSlot = &list[i];
                else
                    item.planSlot = &list[i];
                item.setCount = m_state->setCountFor(item.path);
            }
            item.expanded = members && m_state->isExpanded(item.path);
            rows.push_back(std::move(item));
            // A closed group offers no gaps inside it.
            if (rows.back().expanded)
                self(self, *members, ExerciseIndexPath(rows.back().path), level + 1, list[i].get(), 0, members->size(), true);
        }
        if (!closes)
            return;
        Row closing;
        closing.path = parent;
        closing.path.push_back(static_cast<int>(list.size()));
        closing.level = level;
        closing.closing = true;
        closing.record = owner;
        rows.push_back(std::move(closing));
    };
    if (range) {
        const ExerciseIndexPath parent(range->firstOfList.begin(), range->firstOfList.end() - 1);
        const int level = int(parent.size());
        if (ExerciseRoutineList *plan = m_state->getPlanList(range->firstOfList))
            walk(walk, *plan, parent, level, nullptr, range->first, std::min(range->last, plan->size()), false);
        else if (ExerciseWorkoutList *log = m_state->getLogList(range->firstOfList))
            walk(walk, *log, parent, level, nullptr, range->first, std::min(range->last, log->size()), false);
    } else if (ExerciseRoutineList *plan = m_state->getPlanList({})) {
        if (!plan->empty() || !m_showEmptyState)
            walk(walk, *plan, {}, 0, nullptr, 0, plan->size(), true);
    } else if (ExerciseWorkoutList *log = m_state->getLogList({})) {
        if (!log->empty() || !m_showEmptyState)
            walk(walk, *log, {}, 0, nullptr, 0, log->size(), true);
    }
    return rows;
}

void EditExerciseDragListModel::rebuild()
{
    // The caller may have edited records in place without telling the state.
    m_contentStale = true;
    refresh();
}

void EditExerciseDragListModel::refresh()
{
    m_stale = false;
    // The hovered row's number may stand for another row once they are laid out again.
    hoverRow(-1);
    if (!refreshMovedItems())
        applyRows(layOut(nullptr), 0, int(m_rows.size()));
    m_contentStale = false;
    if (isEmpty() != m_shownEmpty) {
        m_shownEmpty = isEmpty();
        emit isEmptyChanged();
    }
}

bool EditExerciseDragListModel::refreshMovedItems()
{
    const auto move = std::exchange(m_pendingMove, std::nullopt);
    if (!move || m_contentStale || !m_rowsUnique || m_rows.empty())
        return false;
    // The rows from the gap in front of the first item that changed places to the gap after the last one:
    // every other row reads as it did.
    ItemRange range{move->firstOfList, size_t(std::min(move->from, move->to)), size_t(std::max(move->from, move->to)) + 1};
    ExerciseIndexPath firstGap = move->firstOfList;
    firstGap.back() = int(range.first);
    ExerciseIndexPath endGap = move->firstOfList;
    endGap.back() = int(range.last);
    int first = -1;
    int end = -1;
    for (int i = 0; i < int(m_rows.size()) && end < 0; ++i) {
        const Row &row = m_rows[size_t(i)];
        if (row.kind != Row::Kind::gap)
            continue;
        if (first < 0 && row.path == firstGap)
            first = i;
        else if (first >= 0 && row.path == endGap)
            end = i;
    }
    // A list that shows no rows (a closed group's) has none to change.
    if (first < 0 || end < 0)
        return first < 0 && end < 0 && !isShown(move->firstOfList);
    std::vector<Row> next = layOut(&range);
    if (int(next.size()) != end - first)
        return false;
    return applyRows(std::move(next), first, end - first);
}

bool EditExerciseDragListModel::isShown(const ExerciseIndexPath &placeInList) const
{
    // The top list always shows; a member list shows while every group above it is open.
    for (size_t length = 1; length < placeInList.size(); ++length) {
        if (!m_state->isExpanded(ExerciseIndexPath(placeInList.begin(), placeInList.begin() + long(length))))
            return false;
    }
    return true;
}

bool EditExerciseDragListModel::applyRows(std::vector<Row> next, int base, int count)
{
    const auto keyOf = [](const Row &row) {
        return DragListRowKey{row.record, row.kind != Row::Kind::gap ? 0 : row.closing ? 2 : 1};
    };
    const bool placesOnly = !m_contentStale;
    const auto copyInto = [placesOnly](Row &row, Row *shown) {
        if (row.nameSource) {
            // A row keeps its record's place among the rows: the shown one of the same place names it.
            row.name = shown ? shown->name : QString::fromStdString(row.nameSource->localizedName());
            row.nameSource = nullptr;
        }
        if (row.planSlot || row.logSlot) {
            // An unchanged record keeps the copy its card shows: a new copy would make the card again. The kind
            // is compared apart, as an EMOM or a challenge writes just the plain exercise's keys.
            const Exercise *record = row.planSlot ? static_cast<const Exercise *>(row.planSlot->get()) : row.logSlot->get();
            const Exercise *shownRecord =
                shown ? shown->exercise.visit([](const auto &copy) -> const Exercise * { return &copy; },
                                              static_cast<const Exercise *>(nullptr))
                      : nullptr;
            const bool sameKind = shownRecord && typeid(*shownRecord) == typeid(*record);
            bool keep = sameKind && placesOnly;
            if (keep) {
                // Only places changed since the rows were last compared: the record still writes what it wrote.
                row.exerciseJson = std::move(shown->exerciseJson);
            } else if (sameKind) {
                // The shown copy is written out when it is first compared, not when it is made: most cards of a
                // list that opens are never edited.
                if (shown->exerciseJson.is_null())
                    shown->exerciseJson = shown->exercise.visit([](const auto &copy) { return copy.toJson(); }, Json());
                row.exerciseJson = row.planSlot ? (*row.planSlot)->toJson() : (*row.logSlot)->toJson();
                keep = shown->exerciseJson == row.exerciseJson;
            }
            row.exercise = keep           ? shown->exercise
                           : row.planSlot ? ExerciseHandle::plan(*row.planSlot)
                                          : ExerciseHandle::log(*row.logSlot);
        }
        row.planSlot = nullptr;
        row.logSlot = nullptr;
    };

    const DragListRowIndex nextIndex(next, keyOf);
    const bool whole = base == 0 && count == int(m_rows.size());
    if (!nextIndex.isUnique() || !m_rowsUnique || m_rows.empty() || next.empty()) {
        // Only the whole list is laid out afresh.
        if (!whole)
            return false;
        beginResetModel();
        for (Row &row : next)
            copyInto(row, nullptr);
        m_rows = std::move(next);
        m_rowsUnique = nextIndex.isUnique();
        endResetModel();
        return true;
    }

    // Rows are counted within the window of `count` shown rows from `base`, which the walk turns into `next`.
    const auto shownAt = [this, base](int i) -> Row & { return m_rows[size_t(base + i)]; };
    // Each shown row's place among the new rows, looked up once for the removals and the moves.
    std::vector<int> target(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        target[size_t(i)] = nextIndex.find(keyOf(shownAt(i)));
    // Rows whose record left the list go, in runs from the end.
    for (int i = count - 1; i >= 0;) {
        if (target[size_t(i)] >= 0) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && target[size_t(first - 1)] < 0)
            --first;
        beginRemoveRows({}, base + first, base + i);
        m_rows.erase(m_rows.begin() + base + first, m_rows.begin() + base + i + 1);
        target.erase(target.begin() + first, target.begin() + i + 1);
        count -= i - first + 1;
        endRemoveRows();
        i = first - 1;
    }

    // The longest run of rows already in their new order stays put; only the others move.
    std::vector<int> tails, tailAt, previous(target.size(), -1);
    for (int i = 0; i < int(target.size()); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), target[size_t(i)]) - tails.begin();
        if (at > 0)
            previous[size_t(i)] = tailAt[size_t(at - 1)];
        if (size_t(at) == tails.size()) {
            tails.push_back(target[size_t(i)]);
            tailAt.push_back(i);
        } else {
            tails[size_t(at)] = target[size_t(i)];
            tailAt[size_t(at)] = i;
        }
    }
    std::vector<bool> staysInNext(next.size(), false);
    for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = previous[size_t(i)])
        staysInNext[size_t(target[size_t(i)])] = true;

    const auto moveRows = [this, base](int from, int n, int to) {
        // `to` is the place in front of which the rows go, counted before the move.
        beginMoveRows({}, base + from, base + from + n - 1, {}, base + to);
        // Only the rows between the two places shift: a move near the top leaves the hundreds below.
        const auto at = m_rows.begin() + base;
        if (to > from)
            std::rotate(at + from, at + from + n, at + to);
        else
            std::rotate(at + to, at + from, at + from + n);
        endMoveRows();
    };
    // How many rows from `from` on follow one another among the new rows from `into` on, none of them staying:
    // they move as one, as an item's gap and card or a group with its members, which the view moves at once.
    const auto runFrom = [&](int from, int into) {
        int n = 1;
        while (from + n < count && into + n < int(next.size()) && !staysInNext[size_t(into + n)] &&
               keyOf(shownAt(from + n)) == keyOf(next[size_t(into + n)]))
            ++n;
        return n;
    };
    for (int j = 0; j < int(next.size());) {
        const DragListRowKey wanted = keyOf(next[size_t(j)]);
        if (j < count && keyOf(shownAt(j)) == wanted) {
            ++j;
            continue;
        }
        int from = -1;
        for (int k = j + 1; k < count && from < 0; ++k) {
            if (keyOf(shownAt(k)) == wanted)
                from = k;
        }
        if (from < 0) {
            Row added = next[size_t(j)];
            copyInto(added, nullptr);
            beginInsertRows({}, base + j, base + j);
            m_rows.insert(m_rows.begin() + base + j, std::move(added));
            ++count;
            endInsertRows();
            ++j;
        } else if (!staysInNext[size_t(j)]) {
            const int n = runFrom(from, j);
            moveRows(from, n, j);
            j += n;
        } else {
            // The wanted row stays; the one in its way is out of order. It goes straight in front of the first
            // staying row that follows it in the new order, so that it moves once: the rows meant to stand
            // between come to their places as the walk reaches them, and staying rows never move.
            const int end = count;
            int before = end;
            const int into = nextIndex.find(keyOf(shownAt(j)));
            for (int t = into + 1; t < int(next.size()) && before == end; ++t) {
                if (!staysInNext[size_t(t)])
                    continue;
                const DragListRowKey staying = keyOf(next[size_t(t)]);
                for (int k = j + 1; k < count; ++k) {
                    if (keyOf(shownAt(k)) == staying) {
                        before = k;
                        break;
                    }
                }
            }
            // The rows after it that follow it among the new rows go along; the staying row found is none of
            // them, so it stands past them.
            moveRows(j, runFrom(j, into), before);
        }
    }

    // What the kept rows show now; the window holds the rows of `next`, in its order.
    std::vector<Row> shown;
    shown.reserve(next.size());
    for (size_t i = 0; i < next.size(); ++i)
        shown.push_back(std::move(shownAt(int(i))));
    for (size_t i = 0; i < next.size(); ++i)
        shownAt(int(i)) = std::move(next[i]);
    // Every row is whole before the view hears of the first change: a delegate told of its own row may read
    // another.
    for (size_t i = 0; i < shown.size(); ++i)
        copyInto(shownAt(int(i)), &shown[i]);
    for (size_t i = 0; i < shown.size(); ++i) {
        const Row &row = shownAt(int(i));
        const Row &was = shown[i];
        QList<int> roles;
        if (row.kind != was.kind)
            roles << RowKindRole << KindLabelRole << ExpandedRole;
        if (row.level != was.level)
            roles << LevelRole;
        if (row.name != was.name)
            roles << NameRole;
        if (!(row.exercise == was.exercise))
            roles << ExerciseRole << HasExtrasRole;
        if (row.setCount != was.setCount)
            roles << SetCountOverwriteRole;
        if (row.expanded != was.expanded)
            roles << ExpandedRole;
        if (row.path != was.path || row.closing != was.closing)
            roles << PathTextRole << GapHeightRole;
        if (!roles.isEmpty())
            emit dataChanged(index(base + int(i)), index(base + int(i)), roles);
    }
    return true;
}

bool EditExerciseDragListModel::isHidden(const Row &row) const
{
    if (!m_dragRow)
        return false;
    const ExerciseIndexPath &dragged = m_rows[static_cast<size_t>(*m_dragRow)].path;
    // The dragged item and its members vanish, and so does the gap in front of it.
    if (row.path.size() >= dragged.size() && std::equal(dragged.begin(), dragged.end(), row.path.begin()))
        return row.kind != Row::Kind::gap || row.path.size() > dragged.size() || !row.closing;
    return false;
}

int EditExerciseDragListModel::gapHeight(const Row &row) const
{
    if (row.kind != Row::Kind::gap)
        return 0;
    if (row.closing && row.level == 0)
        return kClosingGapHeight;
    return m_state->isDragging() ? kDraggingGapHeight : kGapHeight;
}

void EditExerciseDragListModel::setWidth(qreal width)
{
    // Before the first layout the list has no width yet; it is not narrow for that.
    if (width > 0)
        m_state->setListWidth(width);
}

void EditExerciseDragListModel::startDrag(int row)
{
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].kind == Row::Kind::gap)
        return;
    m_dragRow = row;
    m_state->onDragStarted(m_rows[static_cast<size_t>(row)].path);
    emit dataChanged(index(0), index(rowCount() - 1), {HiddenRole, GapHeightRole});
    emit dragChanged();
}

void EditExerciseDragListModel::endDrag()
{
    if (!m_dragRow)
        return;
    m_dragRow.reset();
    m_state->onDragEnd();
    emit dataChanged(index(0), index(rowCount() - 1), {HiddenRole, GapHeightRole});
    emit dragChanged();
    if (m_stale) {
        // After the current event: the drop may come from a delegate's own handler, which must not be
        // destroyed while it runs.
        QTimer::singleShot(0, this, [this] {
            if (m_stale && !m_dragRow)
                refresh();
        });
    }
}

DraggedExercise EditExerciseDragListModel::draggedPayload() const
{
    const ExerciseIndexPath &path = m_rows[static_cast<size_t>(*m_dragRow)].path;
    return {m_state->exerciseAt(path), nullptr, path, m_state->routineId()};
}

std::optional<DraggedExercise> EditExerciseDragListModel::draggedExercise() const
{
    if (!m_dragRow || *m_dragRow < 0 || *m_dragRow >= rowCount())
        return std::nullopt;
    return draggedPayload();
}

void EditExerciseDragListModel::hoverCard(int row)
{
    if (!m_dragRow || row < 0 || row >= rowCount())
        return;
    m_state->setMergeHover(m_state->isMergeTarget(draggedPayload(), m_rows[static_cast<size_t>(row)].path));
}

void EditExerciseDragListModel::leaveCard(int) { m_state->setMergeHover(false); }

int EditExerciseDragListModel::hoveredGap() const
{
    return m_hoverRow >= 0 && m_rows[static_cast<size_t>(m_hoverRow)].kind == Row::Kind::gap ? m_hoverRow : -1;
}

void EditExerciseDragListModel::hoverRow(int row)
{
    // A collapsed row takes no drop, as a row off the list.
    if (row < 0 || row >= rowCount() || isHidden(m_rows[static_cast<size_t>(row)]))
        row = -1;
    if (row == m_hoverRow)
        return;
    const int gapWas = hoveredGap();
    if (m_hoverRow >= 0 && m_rows[static_cast<size_t>(m_hoverRow)].kind != Row::Kind::gap)
        leaveCard(m_hoverRow);
    m_hoverRow = row;
    if (row >= 0 && m_rows[static_cast<size_t>(row)].kind != Row::Kind::gap)
        hoverCard(row);
    if (hoveredGap() != gapWas)
        emit hoverChanged();
}

void EditExerciseDragListModel::dropOnRow(int row, const QVariant &libraryPayload)
{
    hoverRow(row);
    const int at = m_hoverRow;
    hoverRow(-1);
    if (at < 0)
        dropAtEnd(libraryPayload);
    else if (m_rows[static_cast<size_t>(at)].kind == Row::Kind::gap)
        dropOnGap(at, libraryPayload);
    else
        dropOnCard(at, libraryPayload);
}

void EditExerciseDragListModel::dropOnGap(int row, const QVariant &libraryPayload)
{
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].kind != Row::Kind::gap)
        return;
    const ExerciseIndexPath &path = m_rows[static_cast<size_t>(row)].path;
    if (m_dragRow) {
        dragListLogFailure(this, m_state->dropOnGap(draggedPayload(), path));
    } else if (const auto fromLibrary = dragListLibraryPayload(libraryPayload)) {
        dragListLogFailure(this, m_state->dropOnGap(*fromLibrary, path));
    }
}

void EditExerciseDragListModel::dropOnCard(int row, const QVariant &libraryPayload)
{
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].kind == Row::Kind::gap)
        return;
    // An item's place is also the place of the gap in front of it.
    const ExerciseIndexPath &path = m_rows[static_cast<size_t>(row)].path;
    if (m_dragRow) {
        if (m_rows[static_cast<size_t>(row)].kind == Row::Kind::base)
            dragListLogFailure(this, m_state->dropOnCard(draggedPayload(), path));
    } else if (const auto fromLibrary = dragListLibraryPayload(libraryPayload)) {
        dragListLogFailure(this, m_state->dropOnGap(*fromLibrary, path));
    }
}

void EditExerciseDragListModel::dropAtEnd(const QVariant &libraryPayload)
{
    const auto fromLibrary = dragListLibraryPayload(libraryPayload);
    if (m_dragRow || !fromLibrary)
        return;
    // The last row is the closing gap of the top level; an empty list inserts at its start.
    const ExerciseIndexPath end = m_rows.empty() ? ExerciseIndexPath{0} : m_rows.back().path;
    dragListLogFailure(this, m_state->dropOnGap(*fromLibrary, end));
}

void EditExerciseDragListModel::edit(int row)
{
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].kind == Row::Kind::gap)
        return;
    dragListLogFailure(this, m_state->editExercise(m_rows[static_cast<size_t>(row)].path));
}

void EditExerciseDragListModel::remove(int row)
{
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].kind == Row::Kind::gap)
        return;
    dragListLogFailure(this, m_state->onDelete(m_rows[static_cast<size_t>(row)].path));
}

void EditExerciseDragListModel::toggle(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_state->toggleExpanded(m_rows[static_cast<size_t>(row)].path);
}

void EditExerciseDragListModel::showReorderHint()
{
    // A hint, not a handle: on this desktop build a drag starts with the pointer at once.
    m_state->showSnackBar(Texts::instance().editRoutine()->exerciseDragList()->dragDropRearrange()->pointer());
}

void EditExerciseDragListModel::onStateChanged()
{
    if (!m_state->isChangingPlacesOnly())
        m_contentStale = true;
    // The rows wait for a drag to end; a single move of items within one list while they wait still changes
    // only the rows of those items.
    m_pendingMove = m_stale ? std::nullopt : m_state->siblingMove();
    if (m_dragRow) {
        m_stale = true;
        return;
    }
    refresh();
}

} // namespace movara

#include "components/shared/nested-reorderable-exercise-list.component.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/routine.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QMetaObject>

namespace movara {

namespace {

std::optional<int64_t> nestedListSupersetSets(const SupersetExerciseRoutine &superset) { return superset.sets; }
std::optional<int64_t> nestedListSupersetSets(const SupersetExerciseWorkout &superset) { return superset.sets; }

} // namespace

class NestedReorderableExerciseListModel::Tree {
public:
    virtual ~Tree() = default;
    virtual std::vector<NestedExerciseRow> layOut() = 0;
    virtual bool accepts(int dragRow, std::optional<InsertPosition> hoverPosition, int targetLevel) const = 0;
    virtual QFuture<void> move(int dragRow, int targetRow, const Services &services, const QObject *context) = 0;
    virtual DeleteExerciseQuestion deleteQuestion(int row) const = 0;
    virtual void deleteAt(int row) = 0;
    virtual QFuture<void> edit(int row, const Services &services, const QObject *context) = 0;
};

template <typename Family> class NestedReorderableExerciseListModel::TreeOf : public Tree {
public:
    using Edits = ExerciseListEdits<Family>;
    using List = typename Edits::List;

    TreeOf(List &list, std::shared_ptr<const Routine> routine) : m_list(list), m_routine(std::move(routine)) {}

    std::vector<NestedExerciseRow> layOut() override
    {
        m_rows.clear();
        m_slots.clear();
        for (size_t i = 0; i < m_list.size(); ++i) {
            const bool edge = i == 0 || i + 1 == m_list.size();
            const size_t first = m_rows.size();
            layOutEntry(m_list[i], {static_cast<int>(i)}, nullptr, false, QString::fromStdString(m_list[i]->id), edge);
            if (m_rows.size() > first)
                m_rows.back().endsBlock = true;
        }
        return m_rows;
    }

    bool accepts(int dragRow, std::optional<InsertPosition> hoverPosition, int targetLevel) const override
    {
        return Edits::accepts(m_slots.at(static_cast<size_t>(dragRow)).entry, hoverPosition, targetLevel);
    }

    QFuture<void> move(int dragRow, int targetRow, const Services &services, const QObject *context) override
    {
        const Slot &source = m_slots.at(static_cast<size_t>(dragRow));
        const Slot &target = m_slots.at(static_cast<size_t>(targetRow));
        const NestedExerciseRow &sourceRow = m_rows.at(static_cast<size_t>(dragRow));
        const NestedExerciseRow &targetRowInfo = m_rows.at(static_cast<size_t>(targetRow));
        // Members of a member group have no place in the top-level list: nothing moves from or to there.
        SourceLocation from{std::nullopt, sourceRow.path.back()};
        if (source.parent) {
            from.parentIndex = Edits::topLevelIndexOf(m_list, source.parent);
            if (!from.parentIndex)
                return QtFuture::makeReadyFuture();
        }
        const InsertPosition position =
            targetRowInfo.kind == NestedExerciseRow::Kind::card ? InsertPosition::before : targetRowInfo.position;
        if (position == InsertPosition::asChild && targetRowInfo.level != 0)
            return QtFuture::makeReadyFuture();
        const auto to = Edits::getDestinationLocation(m_list, from.index, source.parent, targetRowInfo.path.back(),
                                                      position, target.parent);
        if (!to)
            return QtFuture::makeReadyFuture();
        typename Edits::Services edits;
        edits.showError = services.showError;
        if (services.editors) {
            edits.editMergedSuperset = [editors = services.editors, routine = m_routine](const ValuePtr<Family> &merged) {
                ExerciseEditorRequest request;
                request.page = ExerciseEditorRequest::Page::superset;
                request.exercise = handleOf(merged);
                request.routine = routine;
                return editors->openExerciseEditor(request).then([](const std::optional<ExerciseHandle> &saved) {
                    return saved ? std::optional<ValuePtr<Family>>(copyOf(*saved)) : std::nullopt;
                });
            };
        }
        return Edits::onReorder(m_list, from, *to, edits, context);
    }

    DeleteExerciseQuestion deleteQuestion(int row) const override
    {
        return Edits::deleteQuestion(m_slots.at(static_cast<size_t>(row)).parent);
    }

    void deleteAt(int row) override
    {
        const Slot &slot = m_slots.at(static_cast<size_t>(row));
        Edits::deleteAt(m_list, m_rows.at(static_cast<size_t>(row)).path, slot.parent);
    }

    QFuture<void> edit(int row, const Services &services, const QObject *context) override
    {
        const Slot &slot = m_slots.at(static_cast<size_t>(row));
        const NestedExerciseRow &info = m_rows.at(static_cast<size_t>(row));
        ExerciseEditorRequest request;
        request.exercise = handleOf(*slot.value);
        request.routine = m_routine;
        if (info.entryKind == "base") {
            request.page = ExerciseEditorRequest::Page::baseExercise;
            request.inSuperset = dynamic_cast<typename Edits::Superset *>(slot.parent) != nullptr;
            request.isCircuit = isCircuit();
            request.rounds = info.setCountOverwrite;
        } else if (info.entryKind == "superset" || info.entryKind == "warmup") {
            request.page = ExerciseEditorRequest::Page::superset;
            if (info.entryKind == "warmup")
                request.routine = nullptr;
        } else if (info.entryKind == "alternatives") {
            request.page = ExerciseEditorRequest::Page::alternatives;
            request.allowSupersets = true;
        } else {
            return QtFuture::makeReadyFuture();
        }
        if (!services.editors)
            return QtFuture::makeReadyFuture();
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        const auto finish = [done] { done->finish(); };
        whenDone(
            context, services.editors->openExerciseEditor(request),
            [this, parent = slot.parent, index = info.path.back(), showError = services.showError,
             finish](const std::optional<ExerciseHandle> &saved) {
                if (saved)
                    writeEdited(parent, index, copyOf(*saved), showError);
                finish();
            },
            [finish](const std::exception &error) {
                log().warning(std::string("An exercise editor failed: ") + error.what());
                finish();
            });
        return done->future();
    }

private:
    struct Slot {
        const ValuePtr<Family> *value = nullptr;
        Family *entry = nullptr;
        Family *parent = nullptr;
    };

    static ExerciseHandle handleOf(const ValuePtr<Family> &value)
    {
        if constexpr (ExerciseFamily<Family>::isLog)
            return ExerciseHandle::log(value);
        else
            return ExerciseHandle::plan(value);
    }

    static ValuePtr<Family> copyOf(const ExerciseHandle &handle)
    {
        if constexpr (ExerciseFamily<Family>::isLog)
            return handle.logCopy();
        else
            return handle.planCopy();
    }

    bool isCircuit() const { return m_routine && m_routine->workoutType == WorkoutType::CIRCUIT; }

    /// The saved form of an edited entry goes where the entry stood in its parent's members.
    void writeEdited(Family *parent, int index, ValuePtr<Family> saved,
                     const std::function<void(const std::string &)> &showError)
    {
        if (!saved)
            return;
        List *into = &m_list;
        if (parent) {
            into = Edits::topLevelIndexOf(m_list, parent) ? Edits::membersOf(parent) : nullptr;
            if (!into) {
                if (showError)
                    showError("Unknown exercise type");
                return;
            }
        }
        if (index < 0 || static_cast<size_t>(index) >= into->size()) {
            log().warning("An edited exercise's place has left the list; the edit is not kept");
            return;
        }
        (*into)[static_cast<size_t>(index)] = std::move(saved);
    }

    std::optional<int64_t> roundsFor(Family *parent) const
    {
        if (auto *superset = dynamic_cast<typename Edits::Superset *>(parent))
            return nestedListSupersetSets(*superset);
        if (isCircuit())
            return m_routine->rounds;
        return std::nullopt;
    }

    void addRow(NestedExerciseRow row, const ValuePtr<Family> &value, Family *parent)
    {
        m_rows.push_back(std::move(row));
        m_slots.push_back(Slot{&value, value.get(), parent});
    }

    void layOutEntry(const ValuePtr<Family> &value, const std::vector<int> &path, Family *parent, bool isLastMember,
                     const QString &blockId, bool edge)
    {
        Family *entry = value.get();
        auto *superset = dynamic_cast<typename Edits::Superset *>(entry);
        auto *alternatives = dynamic_cast<typename Edits::Alternatives *>(entry);
        const bool warmup = superset && superset->isWarmup.value_or(false);
        List *members = Edits::membersOf(entry);

        NestedExerciseRow common;
        common.entryId = QString::fromStdString(entry->id);
        common.blockId = blockId;
        common.path = path;
        common.level = static_cast<int>(path.size()) - 1;
        common.isLastMember = isLastMember;
        common.isEdgeOfList = edge && !parent;
        common.hasMembers = members && !members->empty();
        common.hasParent = parent != nullptr;
        common.name = QString::fromStdString(entry->name);
        common.memberCount = members ? static_cast<int>(members->size()) : 0;
        if (warmup) {
            common.entryKind = "warmup";
            common.subtitle = QString::number(common.memberCount) + " Exercises";
        } else if (superset) {
            common.entryKind = "superset";
            common.subtitle = "Superset";
        } else if (alternatives) {
            common.entryKind = "alternatives";
            common.subtitle = "Alternative Exercises";
        } else if (dynamic_cast<typename Edits::Base *>(entry)) {
            common.entryKind = "base";
            common.setCountOverwrite = roundsFor(parent);
            common.exercise = handleOf(value);
        } else {
            common.entryKind = "unsupported";
        }

        NestedExerciseRow before = common;
        before.kind = NestedExerciseRow::Kind::line;
        before.position = InsertPosition::before;
        before.lineLabel = "???";
        addRow(before, value, parent);

        NestedExerciseRow card = common;
        card.kind = NestedExerciseRow::Kind::card;
        addRow(card, value, parent);

        if (members && !warmup) {
            for (size_t j = 0; j < members->size(); ++j) {
                std::vector<int> memberPath = path;
                memberPath.push_back(static_cast<int>(j));
                layOutEntry((*members)[j], memberPath, entry, j + 1 == members->size(), blockId, edge);
            }
        }
        if (common.level == 0 && !common.hasMembers) {
            NestedExerciseRow line = common;
            line.kind = NestedExerciseRow::Kind::line;
            line.position = InsertPosition::asChild;
            line.lineLabel = "Make to Superset";
            line.lineHeight = 22;
            addRow(line, value, parent);
        }
        if (parent && isLastMember) {
            NestedExerciseRow line = common;
            line.kind = NestedExerciseRow::Kind::line;
            line.position = InsertPosition::after;
            line.lineLabel = QString("Add to ") +
                             (dynamic_cast<typename Edits::Superset *>(parent) ? "Superset" : "Alternative Exercise");
            line.lineHeight = 22;
            addRow(line, value, parent);
        }
    }

    List &m_list;
    std::shared_ptr<const Routine> m_routine;
    std::vector<NestedExerciseRow> m_rows;
    std::vector<Slot> m_slots;
};

NestedReorderableExerciseListModel::NestedReorderableExerciseListModel(ExerciseRoutineList &exercises,
                                                                       std::shared_ptr<const Routine> routine,
                                                                       Services services, QObject *parent)
    : QAbstractListModel(parent), m_tree(std::make_unique<TreeOf<ExerciseRoutine>>(exercises, std::move(routine))),
      m_services(std::move(services))
{
    m_rows = m_tree->layOut();
}

NestedReorderableExerciseListModel::NestedReorderableExerciseListModel(ExerciseWorkoutList &exercises,
                                                                       std::shared_ptr<const Routine> routine,
                                                                       Services services, QObject *parent)
    : QAbstractListModel(parent), m_tree(std::make_unique<TreeOf<ExerciseWorkout>>(exercises, std::move(routine))),
      m_services(std::move(services))
{
    m_rows = m_tree->layOut();
}

NestedReorderableExerciseListModel::~NestedReorderableExerciseListModel() = default;

int NestedReorderableExerciseListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QHash<int, QByteArray> NestedReorderableExerciseListModel::roleNames() const
{
    return {{RowKindRole, "rowKind"},         {EntryKindRole, "entryKind"},
            {EntryIdRole, "entryId"},         {LevelRole, "level"},
            {LineLabelRole, "lineLabel"},     {LineHeightRole, "lineHeight"},
            {GhostRole, "ghost"},             {HiddenRole, "hidden"},
            {IsLastMemberRole, "isLastMember"}, {EndsBlockRole, "endsBlock"},
            {NameRole, "name"},               {SubtitleRole, "subtitle"},
            {MemberCountRole, "memberCount"}, {SetCountOverwriteRole, "setCountOverwrite"},
            {ExerciseRole, "exercise"},       {HelpTextRole, "helpText"}};
}

QVariant NestedReorderableExerciseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const NestedExerciseRow &r = row(index.row());
    switch (role) {
    case RowKindRole:
        return r.kind == NestedExerciseRow::Kind::card ? QStringLiteral("card") : QStringLiteral("line");
    case EntryKindRole:
        return r.entryKind;
    case EntryIdRole:
        return r.entryId;
    case LevelRole:
        return r.level;
    case LineLabelRole:
        return r.lineLabel;
    case LineHeightRole:
        return linesOpen() ? r.lineHeight : 0;
    case GhostRole:
        return isGhost(r);
    case HiddenRole:
        return isHidden(r);
    case IsLastMemberRole:
        return r.isLastMember;
    case EndsBlockRole:
        return r.endsBlock;
    case NameRole:
        return r.entryKind == "unsupported" ? QStringLiteral("Unsupported ") : r.name;
    case SubtitleRole:
        return r.subtitle;
    case MemberCountRole:
        return r.memberCount;
    case SetCountOverwriteRole:
        return r.setCountOverwrite ? QVariant(static_cast<int>(*r.setCountOverwrite)) : QVariant();
    case ExerciseRole:
        return QVariant::fromValue(r.exercise);
    case HelpTextRole:
        return r.entryKind == "superset" || r.entryKind == "alternatives" ? Texts::instance().editRoutine()->exerciseEditors()->supersetHelp()
                                                                           : QString();
    default:
        return {};
    }
}

bool NestedReorderableExerciseListModel::linesOpen() const
{
    if (!m_dragRow)
        return false;
    const QString &dragged = row(*m_dragRow).entryKind;
    return dragged != "superset" && dragged != "warmup";
}

bool NestedReorderableExerciseListModel::isHidden(const NestedExerciseRow &r) const
{
    if (!m_dragRow)
        return false;
    const NestedExerciseRow &dragged = row(*m_dragRow);
    if (r.entryId == dragged.entryId && (r.kind == NestedExerciseRow::Kind::card || r.position != InsertPosition::before))
        return true;
    // A top-level entry leaves with its members.
    return dragged.level == 0 && r.level > 0 && r.blockId == dragged.entryId;
}

bool NestedReorderableExerciseListModel::isGhost(const NestedExerciseRow &r) const
{
    if (!m_dragRow || r.kind != NestedExerciseRow::Kind::line || isHidden(r))
        return false;
    return r.entryId == m_hoveredId && m_hoverPosition == r.position && m_tree->accepts(*m_dragRow, m_hoverPosition, r.level);
}

void NestedReorderableExerciseListModel::refreshDragRoles()
{
    if (m_rows.empty())
        return;
    emit dataChanged(index(0), index(rowCount() - 1), {LineHeightRole, GhostRole, HiddenRole});
}

void NestedReorderableExerciseListModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void NestedReorderableExerciseListModel::rebuild()
{
    const bool wasDragging = dragging();
    beginResetModel();
    m_rows = m_tree->layOut();
    m_dragRow.reset();
    m_hoveredId.clear();
    m_hoverPosition.reset();
    m_stale = false;
    endResetModel();
    emit rebuilt();
    if (wasDragging)
        emit dragChanged();
}

void NestedReorderableExerciseListModel::finishEdit(QFuture<void> edit)
{
    m_stale = true;
    setBusy(true);
    auto settled = std::make_shared<QPromise<void>>();
    settled->start();
    m_lastEdit = settled->future();
    const auto rebuildLater = [this, settled] {
        QMetaObject::invokeMethod(
            this,
            [this, settled] {
                rebuild();
                setBusy(false);
                settled->finish();
            },
            Qt::QueuedConnection);
    };
    whenDone(this, edit, rebuildLater, [rebuildLater](const std::exception &error) {
        log().warning(std::string("Editing the exercise list failed: ") + error.what());
        rebuildLater();
    });
}

void NestedReorderableExerciseListModel::startDrag(int r)
{
    if (m_busy || m_stale || r < 0 || r >= rowCount() || row(r).kind != NestedExerciseRow::Kind::card)
        return;
    m_dragRow = r;
    m_hoveredId.clear();
    m_hoverPosition.reset();
    refreshDragRoles();
    emit dragChanged();
}

void NestedReorderableExerciseListModel::hover(int r)
{
    if (!m_dragRow || m_stale || r < 0 || r >= rowCount())
        return;
    const NestedExerciseRow &target = row(r);
    m_hoveredId = target.entryId;
    m_hoverPosition = target.kind == NestedExerciseRow::Kind::card ? InsertPosition::before : target.position;
    refreshDragRoles();
}

void NestedReorderableExerciseListModel::leave(int r)
{
    if (!m_dragRow || m_stale || r < 0 || r >= rowCount())
        return;
    const NestedExerciseRow &target = row(r);
    // Leaving an inner line keeps the hover for the next target to overwrite, so that a gap opened between
    // two entries does not close while the pointer crosses it.
    if (target.kind == NestedExerciseRow::Kind::line && !target.isEdgeOfList)
        return;
    m_hoveredId.clear();
    m_hoverPosition.reset();
    refreshDragRoles();
}

bool NestedReorderableExerciseListModel::willAccept(int r) const
{
    if (!m_dragRow || m_stale || r < 0 || r >= rowCount())
        return true;
    return m_tree->accepts(*m_dragRow, m_hoverPosition, row(r).level);
}

void NestedReorderableExerciseListModel::drop(int r)
{
    if (!m_dragRow || m_stale || m_busy || r < 0 || r >= rowCount() || !willAccept(r))
        return;
    finishEdit(failedOnThrow([&] { return m_tree->move(*m_dragRow, r, m_services, this); }));
}

void NestedReorderableExerciseListModel::endDrag()
{
    if (!m_dragRow)
        return;
    m_dragRow.reset();
    m_hoveredId.clear();
    m_hoverPosition.reset();
    refreshDragRoles();
    emit dragChanged();
}

void NestedReorderableExerciseListModel::remove(int r)
{
    if (m_busy || m_stale || r < 0 || r >= rowCount() || row(r).kind != NestedExerciseRow::Kind::card)
        return;
    const DeleteExerciseQuestion question = m_tree->deleteQuestion(r);
    setBusy(true);
    auto asked = m_services.confirmDelete ? m_services.confirmDelete(question) : QtFuture::makeReadyFuture(false);
    whenDone(
        this, asked,
        [this, r](bool confirmed) {
            if (!confirmed) {
                setBusy(false);
                return;
            }
            m_tree->deleteAt(r);
            finishEdit(QtFuture::makeReadyFuture());
        },
        [this](const std::exception &) { setBusy(false); });
}

void NestedReorderableExerciseListModel::edit(int r)
{
    if (m_busy || m_stale || dragging() || r < 0 || r >= rowCount() || row(r).kind != NestedExerciseRow::Kind::card)
        return;
    finishEdit(failedOnThrow([&] { return m_tree->edit(r, m_services, this); }));
}

void NestedReorderableExerciseListModel::showReorderHint()
{
    if (m_services.showSnackBar)
        m_services.showSnackBar(QStringLiteral("Tap and hold to rearrange exercises"));
}

} // namespace movara

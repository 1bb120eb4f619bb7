#pragma once

#include "components/shared/exercises/exercise-handle.h"
#include "blocs/routine.state.h"

#include <QAbstractListModel>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace movara {

/// The exercise list of a routine page: the routine's exercises without the replaced ones, each shown by the
/// preview of its exact kind, at most one of them open, and the optional-exercise divider above the first
/// optional one shown.
class RoutineExerciseListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The routine page makes its exercise list.")
    /// No routine is loaded: the list shows nothing at all.
    Q_PROPERTY(bool hasRoutine READ hasRoutine NOTIFY routineChanged)
    /// The routine has no exercises: the list says so.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY routineChanged)
    Q_PROPERTY(int openedPosition READ openedPosition NOTIFY openedPositionChanged)
public:
    enum Kind { BaseExercise, WarmupSuperset, Superset, Alternatives, NotImplemented };
    Q_ENUM(Kind)
    enum Role { PositionRole = Qt::UserRole + 1, KindRole, ExerciseRole, ExpandedRole, DividerBeforeRole };

    explicit RoutineExerciseListModel(QObject *parent = nullptr);

    /// Shows the routine's exercises; the opened position is kept. Rows whose exercise keeps its id and kind
    /// at its place are changed in place; only the rows between those are removed and inserted.
    void setRoutine(const RoutinePtr &routine);

    bool hasRoutine() const { return m_hasRoutine; }
    bool isEmpty() const { return m_hasRoutine && m_entries.empty(); }
    /// -1 when no entry is open.
    int openedPosition() const { return m_opened.value_or(-1); }

    /// A tap on an entry: the open entry closes unless `isCollapsed` is false; any other entry opens.
    /// `isCollapsed` is a bool or undefined.
    Q_INVOKABLE void onSelectExercise(int position, const QVariant &isCollapsed = {});

    static Kind kindOf(const ExerciseRoutine &exercise);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void routineChanged();
    void openedPositionChanged();

private:
    struct Entry {
        Kind kind;
        ExerciseHandle exercise;
        bool dividerBefore = false;
    };
    void setOpened(std::optional<int> position);

    std::vector<Entry> m_entries;
    std::optional<int> m_opened;
    bool m_hasRoutine = false;
};

} // namespace movara

#pragma once

#include "components/shared/exercises/exercise-handle.h"
#include "models/schedule/schedule.model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseRoutine;
class SupersetExerciseRoutine;

/// The box before a warm-up member's name: its planned sets and "x" from two sets on, else its place
/// in the block and "." (an absent set count plans one set).
QString warmupMemberBadge(int position, std::optional<int64_t> sets);

/// The warm-up block's base members in order; members of any other kind are left out.
std::vector<BaseExerciseRoutine *> warmupMembers(const SupersetExerciseRoutine &block);

/// The program's first warm-up configuration that offers a block of this id; -1 when none does.
int warmupConfigIndexFor(const Schedule *program, const std::optional<std::string> &blockId);

/// The opened warm-up block: which member its media shows, the caption and rows of its member list, and
/// how many rows stand in view at once.
class WarmupExercisePreviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::ExerciseHandle exercise READ exercise WRITE setExercise NOTIFY changed)
    /// Maps with "exercise" (the member's handle), "badge" and "name".
    Q_PROPERTY(QVariantList members READ members NOTIFY changed)
    /// "Consisting of the following exercise", or "... following 3 exercises".
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    /// At most three rows stand in view; the list scrolls row by row beyond.
    Q_PROPERTY(int visibleRows READ visibleRows NOTIFY changed)
    Q_PROPERTY(int selectedMember READ selectedMember NOTIFY changed)
    /// The member the media shows; invalid for a block without base members.
    Q_PROPERTY(movara::ExerciseHandle selectedExercise READ selectedExercise NOTIFY changed)
    /// The selected progression of the shown member, laid over its media; empty without one.
    Q_PROPERTY(QString progressionName READ progressionName NOTIFY changed)
public:
    explicit WarmupExercisePreviewState(QObject *parent = nullptr) : QObject(parent) {}

    ExerciseHandle exercise() const { return m_exercise; }
    /// A block of another id starts again at its first member; the same block keeps the selection.
    void setExercise(const ExerciseHandle &exercise);
    QVariantList members() const;
    QString caption() const;
    int visibleRows() const;
    int selectedMember() const { return m_selected; }
    ExerciseHandle selectedExercise() const;
    QString progressionName() const;

    Q_INVOKABLE void selectExercise(int position);

signals:
    void changed();

private:
    std::vector<BaseExerciseRoutine *> baseMembers() const;

    ExerciseHandle m_exercise;
    std::optional<std::string> m_blockId;
    int m_selected = 0;
};

} // namespace movara

#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace movara {

/// Replaces a superset or warm-up block by one of its alternative warm-up blocks. It changes nothing it was
/// given and saves nothing: Select hands the candidate and the "all future workouts" choice to the opener.
class SwapSupersetExercisePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that opens the swap.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString instruction READ instruction CONSTANT)
    Q_PROPERTY(bool showsReplaceInAll READ showsReplaceInAll CONSTANT)
    Q_PROPERTY(QString replaceInAllText READ replaceInAllText CONSTANT)
    Q_PROPERTY(bool replaceInAllWorkouts READ replaceInAllWorkouts NOTIFY changed)
    Q_PROPERTY(QString countText READ countText CONSTANT)
    /// One map per candidate: "name", "members" (names), "isWarmup", "expanded", "isCurrent".
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(QString notYetSupportedText READ notYetSupportedText CONSTANT)
    Q_PROPERTY(QString currentText READ currentText CONSTANT)
    Q_PROPERTY(QString selectText READ selectText CONSTANT)
public:
    using OnSelect = std::function<void(const SupersetExerciseRoutine &chosen, bool replaceInAllWorkouts)>;

    /// Without candidates the superset blocks among the block's alternatives are offered.
    SwapSupersetExercisePageViewModel(SupersetExerciseRoutine exercise, OnSelect onSelect,
                                      std::optional<std::vector<SupersetExerciseRoutine>> candidates = std::nullopt,
                                      QObject *parent = nullptr);

    QString title() const;
    QString instruction() const;
    bool showsReplaceInAll() const { return m_candidatesGiven; }
    QString replaceInAllText() const;
    bool replaceInAllWorkouts() const { return m_replaceInAllWorkouts; }
    QString countText() const;
    QVariantList entries() const;
    QString notYetSupportedText() const;
    QString currentText() const;
    QString selectText() const;
    const std::vector<SupersetExerciseRoutine> &candidates() const { return m_candidates; }
    std::optional<int> expandedIndex() const { return m_expandedIndex; }

    Q_INVOKABLE void toggleReplaceInAll();
    /// A tap on a warm-up candidate's header: opens it, closing any other, or closes it when it is open.
    Q_INVOKABLE void toggleExpanded(int index);
    Q_INVOKABLE void select(int index);
    /// The page's back button: nothing is chosen.
    Q_INVOKABLE void leave() { emit closed(); }

signals:
    void changed();
    /// The page is left without a choice.
    void closed();

private:
    QString name() const;

    SupersetExerciseRoutine m_exercise;
    OnSelect m_onSelect;
    bool m_candidatesGiven = false;
    std::vector<SupersetExerciseRoutine> m_candidates;
    int m_optionCount = 0;
    std::optional<int> m_expandedIndex;
    bool m_replaceInAllWorkouts = true;
};

} // namespace movara

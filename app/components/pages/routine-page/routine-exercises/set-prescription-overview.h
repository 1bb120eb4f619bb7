#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace movara {

/// The table of an exercise that prescribes some sets differently: a label line and one row per planned set.
/// The label line and the rows choose their columns by two independent rules: the labels by the set-specific
/// entries, the cells by the behaviours in effect for each set.
struct SetPrescriptionOverview {
    struct Row {
        int setIndex = 0;
        /// The cells the rows hold, in the order rep range, intensity, goal, rest.
        QStringList cells;
    };

    /// "SETS", then the column labels in upper case.
    QString setsLabel;
    QStringList labels;
    std::vector<Row> rows;

    /// None when the exercise shows no overview: no set-specific list, only warm-up entries, or entries that
    /// override nothing.
    static std::optional<SetPrescriptionOverview> of(BaseExerciseRoutine &exercise);
};

/// A set's rest in the overview: "Rest as needed" below zero, else minutes and seconds as "mm:ss" with the
/// minutes not capped at 59.
QString setPrescriptionRest(int64_t rest);

} // namespace movara

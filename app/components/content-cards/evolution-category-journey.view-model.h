#pragma once

#include "components/content-cards/evolution-handler.h"
#include "components/content-cards/schedule-records.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-progress.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/value-ptr.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseRoutine;
class IExerciseStatusSource;

/// Where one exercise of an evolution category stands: the progression shown (none shows the exercise
/// itself) and its progress p as a fraction, possibly above 1.
struct EvolutionRowProgress {
    std::optional<std::string> shownProgressionId;
    double progress = 0;

    /// With a selected progression its own progress; without one the exercise's progress, unless a
    /// progression has more, which is then shown instead (the first of the best, in stored order).
    static EvolutionRowProgress of(const std::vector<std::string> &progressionIds,
                                   const std::optional<std::string> &selectedProgressionId,
                                   const std::optional<ExerciseEvolutionProgress> &progress);
    bool operator==(const EvolutionRowProgress &) const = default;
};

/// "45% of " for p = 0.456, capped at 100; nothing for p = 0.
QString evolutionTitlePercent(double progress);

/// How far the whole exercise is mastered, in whole percent: the shown progression's position (0 when not
/// among them) plus its progress capped at 1, over the number of progressions; halves round up.
int evolutionMasteryPercent(const std::vector<std::string> &progressionIds, const std::string &shownProgressionId,
                            double progress);

/// The goal that counts for progress: "3x8 Reps", "30 Sec.", or empty.
QString evolutionGoalText(const ExerciseBehavior &behavior, const std::string &metric);

/// The card of one evolution category: its exercises in the program's current phase, each with its progress.
class EvolutionCategoryJourneyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::ScheduleRecord schedule READ schedule WRITE setSchedule NOTIFY changed)
    /// The category as QML holds it: "name" and "abilities".
    Q_PROPERTY(QVariantMap category READ category WRITE setCategory NOTIFY changed)
    /// "Skills Journey".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Maps with "title", "thumbnail", "hasStatus", "barValue" and "masteryLabel" (empty when none is shown).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    /// Carries out an evolution chosen in the tree; none opens the tree read-only.
    Q_PROPERTY(movara::EvolutionHandler *evolutionHandler READ evolutionHandler WRITE setEvolutionHandler NOTIFY changed)
public:
    explicit EvolutionCategoryJourneyViewModel(QObject *parent = nullptr);
    ~EvolutionCategoryJourneyViewModel() override;

    ScheduleRecord schedule() const { return m_schedule; }
    void setSchedule(const ScheduleRecord &schedule);
    QVariantMap category() const { return m_category; }
    void setCategory(const QVariantMap &category);
    QString title() const;
    QVariantList rows() const;
    bool isEmpty() const { return m_rows.empty(); }
    EvolutionHandler *evolutionHandler() const { return m_evolutionHandler; }
    void setEvolutionHandler(EvolutionHandler *handler)
    {
        if (handler == m_evolutionHandler)
            return;
        m_evolutionHandler = handler;
        emit changed();
    }

    /// The category's evolution tree.
    Q_INVOKABLE void openTree() const;

    /// Where statuses come from; the installed exercise statuses unless a test gives its own.
    void setStatusSource(const IExerciseStatusSource *source) { m_source = source; }

signals:
    void changed();

private:
    struct Row {
        ValuePtr<BaseExerciseRoutine> exercise;
        bool hasStatus = false;
    };

    void rebuild();
    QVariantMap rowMap(const Row &row) const;

    ScheduleRecord m_schedule;
    QVariantMap m_category;
    QPointer<EvolutionHandler> m_evolutionHandler;
    std::vector<Row> m_rows;
    const IExerciseStatusSource *m_source;
    /// Replies for an earlier schedule or category are dropped.
    int m_generation = 0;
};

} // namespace movara

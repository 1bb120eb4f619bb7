#pragma once

#include "components/pages/statistics-page/preset-statistics-rows.list-model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara::statistics {

/// The overview's five most logged exercises of the time frame, with the count of the others, the search
/// over every exercise and the way to the full list.
class LoggedExercisesSectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY changed)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    /// "2 more exercises logged"; empty when every logged exercise is shown.
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    Q_PROPERTY(QString viewAllText READ viewAllText NOTIFY changed)
    /// "1 cardio workout over 0.95 km" of the frame, which logs no exercises; empty without any.
    Q_PROPERTY(QString cardioText READ cardioText NOTIFY changed)
    /// The line that nothing was logged: no exercise and no cardio workout.
    Q_PROPERTY(bool showsNothingLogged READ showsNothingLogged NOTIFY changed)
    Q_PROPERTY(movara::statistics::PresetStatisticsRows *rows READ rows CONSTANT)
public:
    static constexpr int kShown = 5;

    struct Services {
        PresetCache *presets = nullptr;
        PresetStatisticsRows::OpenStatistics openStatistics;
        /// The exercise library as a picker under the title; none when it was left without a pick. The pick's
        /// statistics open for the state's user.
        std::function<QFuture<std::optional<ExercisePreset>>(const QString &title)> pickPreset;
        /// The full list over the same state.
        std::function<void()> openAll;
    };

    LoggedExercisesSectionViewModel(std::shared_ptr<ExerciseEntriesState> state, Services services,
                                    QObject *parent = nullptr);

    bool hasRows() const { return m_rows->count() > 0; }
    QString headerText() const;
    QString moreText() const;
    QString viewAllText() const;
    QString cardioText() const;
    bool showsNothingLogged() const { return !hasRows() && m_state->cardioTotals().workouts == 0; }
    PresetStatisticsRows *rows() const { return m_rows; }

    /// The rows of the presets of the counts, largest first; presets of equal counts keep their order.
    static std::vector<PresetStatisticsRows::Input> rankedRows(const ExerciseEntriesState &state, const OrderedCounts &by,
                                                               std::size_t limit);

    /// Reads the state again.
    Q_INVOKABLE void rebuild();
    /// Picks any exercise of the library and opens its statistics: a variant's are its parent exercise's.
    Q_INVOKABLE void search();
    Q_INVOKABLE void viewAll();

signals:
    void changed();

private:
    std::shared_ptr<ExerciseEntriesState> m_state;
    Services m_services;
    PresetStatisticsRows *m_rows;
    std::size_t m_total = 0;
};

} // namespace movara::statistics

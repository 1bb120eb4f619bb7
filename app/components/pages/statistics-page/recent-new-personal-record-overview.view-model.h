#pragma once

#include "components/pages/statistics-page/preset-statistics-rows.list-model.h"
#include "components/shared/personal-records/pr-achievement.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::statistics {

/// The strip of the newest personal records of the statistics' user on the overview: per preset the best
/// records of its latest workout, newest presets first; a card opens that preset's statistics for the same
/// user. Absent when there is nothing to show.
class RecentNewPersonalRecordOverviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    /// "New Personal Record" or "New Personal Records".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// PrAchievementLook values, in display order.
    Q_PROPERTY(QVariantList achievements READ achievements NOTIFY changed)
public:
    struct Services {
        /// The preset status groups of the user; none means the signed-in one.
        std::function<const PresetStatusGroups &(const std::optional<std::string> &uid)> statusesFor;
        /// The preset of the preset cache; null when it is not cached.
        PresetLookup cachedPreset;
        PresetStatisticsRows::OpenStatistics openStatistics;
    };

    RecentNewPersonalRecordOverviewModel(std::shared_ptr<ExerciseEntriesState> state, Services services,
                                         QObject *parent = nullptr);

    bool isEmpty() const { return m_achievements.empty(); }
    QString title() const;
    QVariantList achievements() const;
    const std::vector<PrAchievement> &collected() const { return m_achievements; }

    /// Collects the records anew from the groups held now.
    Q_INVOKABLE void rebuild();
    /// Opens the statistics of the card's preset for the statistics' user.
    Q_INVOKABLE void open(int index);

signals:
    void changed();

private:
    std::shared_ptr<ExerciseEntriesState> m_state;
    Services m_services;
    std::vector<PrAchievement> m_achievements;
};

} // namespace movara::statistics

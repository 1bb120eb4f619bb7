#pragma once

#include "components/content-cards/schedule-records.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class SequentialSchedule;

namespace statistics {

/// The section of the statistics tab with one journey preview per evolution category of the signed-in
/// user's personal program, in the program's order; nothing without such a program or categories. The
/// evolution trees the cards open are read-only here: the statistics change no program.
class EvolutionJourneyPreviewsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics page makes it.")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    /// "Exercise Journeys".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The personal program the cards read their categories' exercises and statuses from.
    Q_PROPERTY(movara::ScheduleRecord schedule READ schedule NOTIFY changed)
    /// The program's evolution categories as stored ("name" and "abilities"), one card each.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
public:
    /// The cached personal program; null when there is none.
    using PersonalProgram = std::function<std::shared_ptr<SequentialSchedule>()>;

    explicit EvolutionJourneyPreviewsModel(PersonalProgram personalProgram, QObject *parent = nullptr);

    bool isShown() const { return !m_categories.isEmpty(); }
    static QString title();
    ScheduleRecord schedule() const { return m_schedule; }
    QVariantList categories() const { return m_categories; }

    /// Reads the cached program again.
    Q_INVOKABLE void rebuild();

signals:
    void changed();

private:
    PersonalProgram m_personalProgram;
    /// The program the cards were last made of.
    std::shared_ptr<SequentialSchedule> m_source;
    ScheduleRecord m_schedule;
    QVariantList m_categories;
};

} // namespace statistics
} // namespace movara

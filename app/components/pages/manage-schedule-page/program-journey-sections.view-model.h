#pragma once

#include "components/content-cards/evolution-handler.h"
#include "components/content-cards/schedule-records.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace movara {

class ProgramPageState;

/// The personal program page's journey sections: the exercise progress journeys and one card per evolution
/// category, each standing only while the program has entries for it. An evolution chosen in a category's
/// tree is carried out on the page's program, and the tree closes once it was.
class ProgramJourneySectionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The personal program page's model makes its journey sections.")
    /// The working program as the cards read it; a new record at each change, so that the cards read it again.
    Q_PROPERTY(movara::ScheduleRecord schedule READ schedule NOTIFY changed)
    /// The program's goal journeys in their stored order, as maps.
    Q_PROPERTY(QVariantList goalJourneys READ goalJourneys NOTIFY changed)
    /// The program's evolution categories in their order, as maps.
    Q_PROPERTY(QVariantList evolutionCategories READ evolutionCategories NOTIFY changed)
    Q_PROPERTY(movara::EvolutionHandler *evolutionHandler READ evolutionHandler CONSTANT)
public:
    struct Services {
        /// Carries out the evolution on the page's program; settles with whether it ran.
        EvolutionHandler::Execute executeEvolution;
        /// Closes the page or sheet on top, from which the evolution was chosen.
        std::function<void()> closeTopRoute;
    };

    ProgramJourneySectionsViewModel(ProgramPageState &state, Services services, QObject *parent = nullptr);

    ScheduleRecord schedule() const { return m_schedule; }
    QVariantList goalJourneys() const;
    QVariantList evolutionCategories() const;
    EvolutionHandler *evolutionHandler() const { return m_evolutionHandler; }

    /// What the tree's handler does: executes, and on success closes the route on top.
    QFuture<bool> executeEvolution(const std::string &evolutionId, bool reverse);

signals:
    void changed();

private:
    void follow();

    ProgramPageState &m_state;
    Services m_services;
    ScheduleRecord m_schedule;
    EvolutionHandler *m_evolutionHandler;
};

} // namespace movara

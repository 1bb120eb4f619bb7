#include "components/pages/manage-schedule-page/program-journey-sections.view-model.h"

#include "blocs/program-page.state.h"
#include "components/content-cards/variant-json.h"
#include "utils/future-start.h"
#include "utils/when-done.h"

#include <QPointer>

namespace movara {

ProgramJourneySectionsViewModel::ProgramJourneySectionsViewModel(ProgramPageState &state, Services services,
                                                                 QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services)),
      m_evolutionHandler(nullptr)
{
    // The tree keeps its handler for as long as it is open, which may outlive this page.
    m_evolutionHandler = new EvolutionHandler(
        [self = QPointer(this)](const std::string &evolutionId, bool reverse) {
            return self ? self->executeEvolution(evolutionId, reverse) : QtFuture::makeReadyFuture(false);
        },
        this);
    connect(&m_state, &ProgramPageState::changed, this, &ProgramJourneySectionsViewModel::follow);
    follow();
}

void ProgramJourneySectionsViewModel::follow()
{
    // A copy: the state changes its program in place, and the cards know a program by its object.
    const SchedulePtr schedule = m_state.schedule();
    m_schedule = schedule ? ScheduleRecord(std::make_shared<SequentialSchedule>(*schedule)) : ScheduleRecord();
    emit changed();
}

QVariantList ProgramJourneySectionsViewModel::goalJourneys() const
{
    QVariantList journeys;
    const SchedulePtr schedule = m_state.schedule();
    if (schedule && schedule->goalJourneys)
        for (const auto &[key, journey] : *schedule->goalJourneys)
            journeys.append(variantOfJson(journey.toJson()));
    return journeys;
}

QVariantList ProgramJourneySectionsViewModel::evolutionCategories() const
{
    QVariantList categories;
    const SchedulePtr schedule = m_state.schedule();
    if (schedule && schedule->evolutionCategories)
        for (const EvolutionCategory &category : *schedule->evolutionCategories)
            categories.append(variantOfJson(category.toJson()));
    return categories;
}

QFuture<bool> ProgramJourneySectionsViewModel::executeEvolution(const std::string &evolutionId, bool reverse)
{
    auto promise = startedPromise<bool>();
    if (!m_services.executeEvolution) {
        promise->addResult(false);
        promise->finish();
        return promise->future();
    }
    whenDone(this, m_services.executeEvolution(evolutionId, reverse),
             [this, promise](bool executed) {
                 if (executed && m_services.closeTopRoute)
                     m_services.closeTopRoute();
                 promise->addResult(executed);
                 promise->finish();
             },
             [promise](const std::exception &) {
                 promise->addResult(false);
                 promise->finish();
             });
    return promise->future();
}

} // namespace movara

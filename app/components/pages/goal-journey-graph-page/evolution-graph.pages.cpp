#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"

#include "auto_router/evolution-graph-routes.h"
#include "auto_router/page-catalog.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/exercise-evolution-preview-page/evolution-preview.dialog.h"
#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview-new.page.h"
#include "components/pages/exercise-evolution-preview-page/exercise-evolution-preview.page.h"
#include "components/shared/dialogs/dialog-stack.h"

#include <QJsonDocument>
#include <QPointer>

#include <memory>

namespace movara {

namespace {

/// Closes the route page only while it is on top, so that a page opened over it is never closed in its place.
void closeIfOnTop(const QPointer<RoutedPage> &page)
{
    StackRouter *navigator = page ? page->navigator() : nullptr;
    if (navigator && navigator->top() == page)
        navigator->pop();
}

/// The page of a graph route: its view over the model, which closes the route page holding it.
template <typename Page> PageSpec graphPage(Page *model, const char *file)
{
    // The route page becomes the model's parent once it is made.
    QObject::connect(model, &Page::closed, model, [model] { closeIfOnTop(qobject_cast<RoutedPage *>(model->parent())); });
    return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/GoalJourneyGraphPage/") + QLatin1String(file)),
                    {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
}

} // namespace

EvolutionGraphPages::EvolutionGraphPages(Services services) : m_services(std::move(services)) {}

void EvolutionGraphPages::addPages(PageCatalog &catalog)
{
    catalog.add({EvolutionTreeGraphRoute::kName, [this](const RouteData &data) {
                     const auto args = data.argsAs<EvolutionTreeGraphRouteArgs>();
                     auto state = std::make_unique<EvolutionTreeGraphState>(*args->category, args->onEvolution,
                                                                            args->schedule, m_services.cachedSchedule);
                     return graphPage(new EvolutionTreeGraphPageViewModel(std::move(state), treeServices()),
                                      "EvolutionTreeGraphPage.qml");
                 }});
    catalog.add({GoalJourneyGraphRoute::kName, [this](const RouteData &data) {
                     const auto args = data.argsAs<GoalJourneyGraphRouteArgs>();
                     return graphPage(new GoalJourneyGraphPageViewModel(*args->journey, {m_services.openTutorPageItem}),
                                      "GoalJourneyGraphPage.qml");
                 }});
    catalog.add({GoalJourneyProgressesRoute::kName, [](const RouteData &data) {
                     const auto args = data.argsAs<GoalJourneyProgressesRouteArgs>();
                     QVariantList journeys;
                     for (const Json &journey : *args->journeys)
                         journeys.append(QJsonDocument::fromJson(QByteArray::fromStdString(journey.dump())).toVariant());
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ContentCards/GoalJourneyProgressesPreviewListPage.qml")),
                                     {{QStringLiteral("journeys"), journeys}}};
                 }});
}

EvolutionTreeGraphPageServices EvolutionGraphPages::treeServices()
{
    EvolutionTreeGraphPageServices services;
    services.openEvolutionPreview = [this](const ExerciseEvolutionNew &evolution, const SchedulePtr &schedule,
                                           bool reverse, ApplyEvolution execute) {
        openEvolutionPreview(evolution, schedule, reverse, std::move(execute));
    };
    services.openTutorPagePreset = m_services.openTutorPagePreset;
    services.openEvolutionTree = [this](const EvolutionCategory &category, const SchedulePtr &schedule, ApplyEvolution outer) {
        // The nested tree's callback closes its own page once an evolution was executed through the outer one.
        auto page = std::make_shared<QPointer<RoutedPage>>();
        *page = openTree(category, schedule, nestedEvolutionCallback(std::move(outer), [page] { closeIfOnTop(*page); }));
    };
    return services;
}

RoutedPage *EvolutionGraphPages::openTree(const EvolutionCategory &category, const SchedulePtr &schedule,
                                          ApplyEvolution apply)
{
    if (!m_services.navigator || !m_services.navigator->push(EvolutionTreeGraphRoute(category, schedule, std::move(apply))))
        return nullptr;
    return m_services.navigator->top();
}

void EvolutionGraphPages::openEvolutionTreeGraph(const EvolutionCategory &category, const SchedulePtr &schedule,
                                                 ApplyEvolution apply)
{
    openTree(category, schedule, std::move(apply));
}

void EvolutionGraphPages::openGoalJourneyGraph(const GoalJourney &journey)
{
    if (m_services.navigator)
        m_services.navigator->push(GoalJourneyGraphRoute(journey));
}

void EvolutionGraphPages::openEvolutionPreview(const ExerciseEvolutionNew &evolution, const SchedulePtr &schedule,
                                               bool reverse, ApplyEvolution execute)
{
    if (!m_services.stack || !execute)
        return;
    const std::string id = evolution.id.value_or("");
    showEvolutionPreviewPage(*m_services.stack,
                             exerciseEvolutionPreviewPageNew(
                                 evolution, [execute, id, reverse] { return execute(id, reverse); }, schedule, reverse,
                                 previewServices()));
}

ExerciseEvolutionPreviewPageViewModel::Services EvolutionGraphPages::previewServices() const
{
    return {m_services.updateScheduleStatus};
}

void EvolutionGraphPages::openExerciseEvolutionPreviewPage(const ExerciseEvolution &evolution,
                                                           const BaseExerciseRoutine &exercise, RoutinePageState &calling,
                                                           bool reverse)
{
    if (!m_services.stack)
        return;
    auto page = exerciseEvolutionPreviewPage(evolution, exercise, calling, reverse, previewServices());
    if (m_services.makeRowPage)
        page->setRowPage(m_services.makeRowPage(calling));
    // The calling page redraws once the preview is gone, and again when the evolution it applies has landed.
    showEvolutionPreviewPage(*m_services.stack, std::move(page),
                             [state = QPointer<RoutinePageState>(&calling)] {
                                 if (state)
                                     state->notify();
                             });
}

void EvolutionGraphPages::openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution apply,
                                                              const SchedulePtr &schedule)
{
    openEvolutionPreview(evolution, schedule, false, std::move(apply));
}

} // namespace movara

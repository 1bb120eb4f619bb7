#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"

#include "auto_router/evolution-graph-routes.h"
#include "auto_router/page-catalog.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/goal-journey-graph-page/evolution-preview.stand-in.h"
#include "components/shared/dialogs/dialog-stack.h"

#include <QJSEngine>
#include <QJsonDocument>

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
    services.openEvolutionPreview = [this](const ExerciseEvolutionNew &evolution, const SchedulePtr &, bool reverse,
                                           ApplyEvolution execute) { openEvolutionPreview(&evolution, reverse, std::move(execute)); };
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

void EvolutionGraphPages::openEvolutionPreview(const ExerciseEvolutionNew *evolution, bool reverse, ApplyEvolution execute)
{
    auto *page = new EvolutionPreviewStandInViewModel(evolution, reverse, std::move(execute));
    if (!m_services.stack) {
        delete page;
        return;
    }
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.dismissible = false;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/GoalJourneyGraphPage/EvolutionPreviewStandIn.qml"));
    request.bodyModel = page;
    DialogStack &stack = *m_services.stack;
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(page, &EvolutionPreviewStandInViewModel::closed, &stack,
                     [stack = QPointer<DialogStack>(&stack), id = shown.id] {
                         if (stack && stack->isOpen(id))
                             stack->close(id, {});
                     });
    shown.outcome.then([page = QPointer<EvolutionPreviewStandInViewModel>(page)](const DialogOutcome &) {
        // The preview's view may still hold its model until the next event turn.
        if (page)
            page->deleteLater();
    });
}

void EvolutionGraphPages::openExerciseEvolutionPreviewPage(const ExerciseEvolution &, const BaseExerciseRoutine &, bool reverse)
{
    // The older scheme's preview applies through the routine page, which its own page will reach.
    openEvolutionPreview(nullptr, reverse, {});
}

void EvolutionGraphPages::openExerciseEvolutionPreviewPageNew(const ExerciseEvolutionNew &evolution, ApplyEvolution apply,
                                                              const SchedulePtr &)
{
    openEvolutionPreview(&evolution, false, std::move(apply));
}

} // namespace movara

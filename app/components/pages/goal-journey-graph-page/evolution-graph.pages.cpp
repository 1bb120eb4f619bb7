#include "components/pages/goal-journey-graph-page/evolution-graph.pages.h"

#include "components/pages/goal-journey-graph-page/evolution-preview.stand-in.h"
#include "components/shared/dialogs/dialog-stack.h"

#include <QJSEngine>

#include <memory>

namespace movara {

EvolutionGraphPages::EvolutionGraphPages(Services services) : m_services(std::move(services)) {}

template <typename Page> int EvolutionGraphPages::showPage(Page *page, const char *file)
{
    if (!m_services.stack) {
        delete page;
        return -1;
    }
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.dismissible = false;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/GoalJourneyGraphPage/") + QLatin1String(file));
    request.bodyModel = page;
    DialogStack &stack = *m_services.stack;
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(page, &Page::closed, &stack, [stack = QPointer<DialogStack>(&stack), id = shown.id] {
        if (stack && stack->isOpen(id))
            stack->close(id, {});
    });
    shown.outcome.then([page = QPointer<Page>(page)](const DialogOutcome &) {
        // The page's view may still hold its model until the next event turn.
        if (page)
            page->deleteLater();
    });
    return shown.id;
}

EvolutionTreeGraphPageServices EvolutionGraphPages::treeServices()
{
    EvolutionTreeGraphPageServices services;
    services.openEvolutionPreview = [this](const ExerciseEvolutionNew &evolution, const SchedulePtr &, bool reverse,
                                           ApplyEvolution execute) { openEvolutionPreview(&evolution, reverse, std::move(execute)); };
    services.openTutorPagePreset = m_services.openTutorPagePreset;
    services.openEvolutionTree = [this](const EvolutionCategory &category, const SchedulePtr &schedule, ApplyEvolution outer) {
        // The nested tree's callback closes its own page once an evolution was executed through the outer one.
        auto pageId = std::make_shared<int>(-1);
        const QPointer<DialogStack> stack = m_services.stack;
        *pageId = openTree(category, schedule, nestedEvolutionCallback(std::move(outer), [stack, pageId] {
                               if (stack && stack->isOpen(*pageId))
                                   stack->close(*pageId, {});
                           }));
    };
    return services;
}

int EvolutionGraphPages::openTree(const EvolutionCategory &category, const SchedulePtr &schedule, ApplyEvolution apply)
{
    auto state = std::make_unique<EvolutionTreeGraphState>(category, std::move(apply), schedule, m_services.cachedSchedule);
    return showPage(new EvolutionTreeGraphPageViewModel(std::move(state), treeServices()), "EvolutionTreeGraphPage.qml");
}

void EvolutionGraphPages::openEvolutionTreeGraph(const EvolutionCategory &category, const SchedulePtr &schedule,
                                                 ApplyEvolution apply)
{
    openTree(category, schedule, std::move(apply));
}

void EvolutionGraphPages::openGoalJourneyGraph(const GoalJourney &journey)
{
    showPage(new GoalJourneyGraphPageViewModel(journey, {m_services.openTutorPageItem}), "GoalJourneyGraphPage.qml");
}

void EvolutionGraphPages::openEvolutionPreview(const ExerciseEvolutionNew *evolution, bool reverse, ApplyEvolution execute)
{
    showPage(new EvolutionPreviewStandInViewModel(evolution, reverse, std::move(execute)), "EvolutionPreviewStandIn.qml");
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

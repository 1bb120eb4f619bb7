#include "components/pages/content-page/content-page.view-model.h"

#include "auto_router/client-routes.h"
#include "auto_router/routed-page.h"
#include "models/services/model-services.h"

namespace movara {

ContentPageViewModel::ContentPageViewModel(QObject *parent) : QObject(parent) {}

void ContentPageViewModel::setTabsRouter(StackRouter *router)
{
    if (router == m_router)
        return;
    disconnect(m_stackConnection);
    m_router = router;
    // The tab pages keep their search, filter and loaded lists while another tab is shown.
    if (router)
        router->keepPagesAlive({RoutineListRoute::kName, ExercisePresetListRoute::kName, LectureListRoute::kName});
    if (router)
        m_stackConnection = connect(router, &StackRouter::stackChanged, this, &ContentPageViewModel::followTabs);
    emit tabsRouterChanged();
    // A link into one of the tabs brings its own: the first tab made meanwhile would be replaced at once.
    if (router && router->depth() == 0 && !router->childrenComing())
        selectTab(0);
    emit currentIndexChanged();
}

void ContentPageViewModel::followTabs()
{
    emit currentIndexChanged();
    // Opening "/content" itself (the Search tab of the shell does) sets this navigator's stack from a location
    // without a tab and empties it; the page then shows its first tab again rather than nothing. Queued: the
    // navigator is still telling its views about the emptied stack.
    if (m_router && m_router->depth() == 0)
        QMetaObject::invokeMethod(this, [this] {
            if (m_router && m_router->depth() == 0)
                selectTab(0);
        }, Qt::QueuedConnection);
}

int ContentPageViewModel::currentIndex() const
{
    if (!m_router || m_router->depth() == 0)
        return -1;
    return int(tabRouteNames().indexOf(QString::fromStdString(m_router->stack().front()->route().routeName)));
}

QStringList ContentPageViewModel::tabRouteNames()
{
    return {QString::fromLatin1(RoutineListRoute::kName), QString::fromLatin1(ExercisePresetListRoute::kName),
            QString::fromLatin1(LectureListRoute::kName)};
}

void ContentPageViewModel::selectTab(int index)
{
    if (!m_router || index == currentIndex())
        return;
    switch (index) {
    case 0:
        m_router->replaceAll({RoutineListRoute(std::string("workouts"), nullptr, true, services::text("app.navigation.workouts"))});
        break;
    case 1:
        m_router->replaceAll({ExercisePresetListRoute(std::string("exercises"), services::text("app.exerciseLibrary.title"), true)});
        break;
    case 2:
        m_router->replaceAll({LectureListRoute()});
        break;
    default:
        break;
    }
}

} // namespace movara

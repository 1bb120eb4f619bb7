#include "components/pages/workout-page/workout-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/workout-page/workout-page.view-model.h"

namespace movara {

void addWorkoutPages(PageCatalog &catalog, std::function<WorkoutPageViewModel *()> makePage)
{
    catalog.add({WorkoutRoute::kName, [makePage](const RouteData &) {
                     // The page takes no arguments: everything it shows is the running workout's.
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutPage/WorkoutPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makePage())}}};
                 }});
}

} // namespace movara

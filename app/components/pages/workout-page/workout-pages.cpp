#include "components/pages/workout-page/workout-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/page-urls.h"
#include "components/pages/workout-page/workout-page.view-model.h"
#include "components/pages/workout-page/workout-settings-page.view-model.h"

namespace movara {

void addWorkoutPages(PageCatalog &catalog, std::function<WorkoutPageViewModel *()> makePage,
                     std::function<WorkoutSettingsPageViewModel *()> makeSettingsPage)
{
    // Neither page takes arguments: everything they show is the running workout's or the settings'.
    catalog.add({WorkoutRoute::kName, [makePage](const RouteData &) {
                     return PageSpec{workoutPageUrl(),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makePage())}}};
                 }});
    catalog.add({WorkoutSettingsRoute::kName, [makeSettingsPage](const RouteData &) {
                     return PageSpec{
                         QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutPage/WorkoutSettingsPage.qml")),
                         {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeSettingsPage())}}};
                 }});
}

} // namespace movara

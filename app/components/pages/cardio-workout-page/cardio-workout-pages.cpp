#include "components/pages/cardio-workout-page/cardio-workout-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/cardio-workout-page/cardio-workout-page.view-model.h"
#include "components/pages/cardio-workout-page/start-cardio-session.view-model.h"

namespace movara::cardiopages {

void addCardioWorkoutPages(PageCatalog &catalog, std::function<StartCardioSessionViewModel *()> makeStartPage,
                           std::function<CardioWorkoutPageViewModel *()> makeWorkoutPage)
{
    catalog.add({StartCardioSessionRoute::kName, [makeStartPage](const RouteData &) {
                     return PageSpec{
                         QUrl(QStringLiteral("qrc:/qt/qml/Movara/CardioWorkoutPage/StartCardioSessionDialog.qml")),
                         {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeStartPage())}}};
                 }});
    catalog.add({CardioWorkoutRoute::kName, [makeWorkoutPage](const RouteData &) {
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/CardioWorkoutPage/CardioWorkoutPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(makeWorkoutPage())}}};
                 }});
}

} // namespace movara::cardiopages

#include "components/pages/edit-program-page/edit-program-pages.h"

#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"

namespace movara::editprogrampage {

void addEditProgramPages(PageCatalog &catalog, std::function<EditProgramPageViewModel::Services()> services,
                         std::function<void(EditProgramPageViewModel &page)> attach)
{
    catalog.add({EditProgramRoute::kName, [services, attach](const RouteData &data) {
                     const auto args = data.argsAs<EditProgramRouteArgs>(&EditProgramRouteArgs::fromPath);
                     auto *model = new EditProgramPageViewModel(services(), args->programId);
                     if (attach)
                         attach(*model);
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/EditProgramPage/EditProgramPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::editprogrampage

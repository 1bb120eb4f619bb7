#include "components/pages/preset-list-page/preset-list-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"

namespace movara::presetlistpage {

void addPresetListPages(PageCatalog &catalog, std::function<ExercisePresetListServices()> services)
{
    catalog.add({ExercisePresetListRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<ExercisePresetListRouteArgs>(&ExercisePresetListRouteArgs::fromPath);
                     ExercisePresetListOptions options;
                     options.hideAppBar = args->hideAppBar;
                     options.appBarTitle = args->appBarTitle;
                     options.leadingItem = args->leadingItem;
                     options.allowDrag = args->allowDrag;
                     options.onPreset = args->onPreset;
                     options.onNewPreset = args->onNewPreset;
                     auto *model = new ExercisePresetListPageViewModel(services(), std::move(options));
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/PresetListPage/ExercisePresetListPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue(model)}}};
                 }});
}

} // namespace movara::presetlistpage

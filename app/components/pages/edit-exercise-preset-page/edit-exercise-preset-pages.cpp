#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-pages.h"

#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"

namespace movara::editpresetpage {

QUrl editExercisePresetPageUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/EditPresetPage/EditExercisePresetPage.qml"));
}

void addEditExercisePresetPages(PageCatalog &catalog, std::function<EditExercisePresetPageServices()> services)
{
    catalog.add({EditExercisePresetRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<EditExercisePresetRouteArgs>(&EditExercisePresetRouteArgs::fromPath);
                     EditExercisePresetPageOptions options;
                     // Opened from its path alone, the route edits a new preset.
                     options.initialPreset = args->initialPreset;
                     options.isDuplicating = args->isDuplicating;
                     options.updateOnSave = args->updateOnSave;
                     options.isProgression = args->isProgression;
                     auto *model = new EditExercisePresetPageViewModel(services(), std::move(options));
                     return PageSpec{editExercisePresetPageUrl(), {{QStringLiteral("model"), QVariant::fromValue(model)}}};
                 }});
}

} // namespace movara::editpresetpage

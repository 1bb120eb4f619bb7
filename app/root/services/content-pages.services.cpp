#include "root/services/content-pages.services.h"

#include "root/services/app-services.h"
#include "auto_router/coach-routes.h"
#include "auto_router/stack-router.h"
#include "blocs/product-catalog.state.h"
#include "blocs/program.state.h"
#include "blocs/routine.state.h"
#include "blocs/workout-categories.state.h"
#include "api/dataconnect/presets-db-dataconnect.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "blocs/organization.state.h"
#include "blocs/presets.state.h"
#include "utils/questionnaire/equipment-config.h"
#include "auto_router/client-routes.h"
#include "utils/when-done.h"

#include <QTimer>
#include "components/pages/category-workouts-page/category-workouts-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "models/workout-category.model.h"

namespace movara {

namespace {

ContentListPageServices contentPagesCommon(AppServices &app, CommonDialogs &dialogs)
{
    ContentListPageServices services;
    services.viewer = [&app] {
        ContentViewer viewer;
        viewer.uid = app.auth().userId();
        if (const auto &user = app.auth().user(); user && user->favoriteRoutineIds)
            viewer.favoriteRoutineIds = *user->favoriteRoutineIds;
        return viewer;
    };
    services.isCoach = [&app] {
        const auto &user = app.auth().user();
        return user && user->isCoach.value_or(false);
    };
    services.isCoachingPlatform = [&app] { return app.editionGlobals.isCoachingPlatform; };
    services.showNotSignedInDialog = [&dialogs] { (void)dialogs.showNotSignedInDialog(); };
    return services;
}

RoutineListDataConnectServices pagedRoutineListServices(const std::function<StackRouter *()> &navigator)
{
    RoutineListDataConnectServices services;
    services.fetchPage = dataconnect::fetchRoutinesPaginatedDataConnect;
    services.searchPage = dataconnect::searchRoutinesPaginatedDataConnect;
    services.followRoutines = [](QObject *context, std::function<void()> changed) {
        RoutineState::instance().routinesSubject().listen(context, [changed](int64_t) { changed(); });
    };
    services.fetchCategories = [] { return WorkoutCategoriesState::instance().fetch(); };
    services.cachedCategories = [] { return WorkoutCategoriesState::instance().config(); };
    services.singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
        QTimer::singleShot(delay, Qt::PreciseTimer, continuationAnchor(), std::move(callback));
    };
    services.openCreateRoutine = [navigator] { navigator()->push(CreateRoutineRoute()); };
    services.openCategory = [navigator](const QString &name, const std::vector<std::string> &ids, const QString &id) {
        navigator()->push(CategoryWorkoutsRoute(name.toStdString(), ids,
                                                id.isEmpty() ? std::nullopt : std::optional<std::string>(id.toStdString())));
    };
    return services;
}

} // namespace

contentpage::ContentPagesServices contentPagesServices(AppServices &app, CommonDialogs &dialogs,
                                                       std::function<StackRouter *()> navigator)
{
    contentpage::ContentPagesServices services;
    services.paged = [&app, navigator]() -> std::optional<RoutineListDataConnectServices> {
        if (app.editionGlobals.backend != AppBackend::dataConnect)
            return std::nullopt;
        return pagedRoutineListServices(navigator);
    };

    services.routines = contentPagesCommon(app, dialogs);
    services.routines.catalog = [] {
        std::vector<ContentItem> items;
        for (RoutinePtr &routine : RoutineState::instance().getRoutines())
            items.push_back(ContentItem::of(std::shared_ptr<const Routine>(std::move(routine))));
        return items;
    };
    services.routines.followCatalog = [](QObject *context, std::function<void()> changed) {
        RoutineState::instance().routinesSubject().listen(context, [changed](int64_t) { changed(); });
    };
    // A new routine, saved by the editor; the routine change stream refreshes the list afterwards.
    services.routines.openEditor = [navigator] { navigator()->push(CreateRoutineRoute()); };
    services.workoutGenerator.edition =
        app.editionGlobals.movaraAppId.isSet() ? app.editionGlobals.movaraAppId() : MovaraAppId::MOVARA;
    services.workoutGenerator.openGenerator = [navigator] { navigator()->push(WorkoutGeneratorRoute()); };

    services.programs = contentPagesCommon(app, dialogs);
    services.programs.catalog = [] {
        std::vector<ContentItem> items;
        for (Program &program : ProgramState::instance().getListedPrograms())
            items.push_back(ContentItem::of(std::make_shared<const Program>(std::move(program))));
        return items;
    };
    services.programs.followCatalog = [](QObject *context, std::function<void()> changed) {
        ProgramState::instance().programsSubject().listen(context, [changed](const ProgramState::Programs &) { changed(); });
    };
    services.programs.openEditor = [navigator] { navigator()->push(EditProgramRoute("new", false)); };

    services.products.fetch = [] { return ProductCatalogState::instance().fetch(); };
    services.products.openProduct = [navigator](const std::string &id) { navigator()->push(ProductDetailRoute(id)); };
    return services;
}

ExercisePresetListServices presetListServices(AppServices &app, std::function<StackRouter *()> navigator)
{
    ExercisePresetListServices services;
    services.fetchPage = dataconnect::fetchPresetsPaginatedDataConnect;
    services.searchPage = [](const std::string &query, int64_t limit, int64_t offset, const PresetFilters &filters,
                             bool ascending, const std::optional<std::string> &sortKey) {
        return dataconnect::searchPresetsPaginatedDataConnect(query, limit, offset, filters, ascending, sortKey);
    };
    services.followPresets = [&app](QObject *context, std::function<void()> changed) {
        app.presets().presetsSubject().listen(context, [changed](const PresetState::Presets &) { changed(); });
    };
    services.singleShot = [](std::chrono::milliseconds delay, std::function<void()> callback) {
        QTimer::singleShot(delay, Qt::PreciseTimer, continuationAnchor(), std::move(callback));
    };
    services.equipmentCategories = [&app] {
        const auto edition = app.editionGlobals.movaraAppId.isSet() ? app.editionGlobals.movaraAppId() : MovaraAppId::MOVARA;
        return questionnaire::getEquipmentConfig(edition).value_or(std::vector<EquipmentCategory>{});
    };
    // The editor's route admits coaches of an organisation only.
    services.canCreatePreset = [&app] {
        const auto &user = app.auth().user();
        return user && user->isCoach.value_or(false) && app.organization().organizationId().has_value();
    };
    services.openNewPreset = [navigator] { navigator()->push(EditExercisePresetRoute()); };
    services.userId = [&app] { return app.auth().userId().value_or(""); };
    return services;
}

namespace {

std::optional<WorkoutCategory> categoryOf(const std::optional<WorkoutCategoriesConfig> &config, const std::string &categoryId)
{
    if (!config || !config->superCategories)
        return std::nullopt;
    for (const WorkoutSuperCategory &super : *config->superCategories)
        for (const WorkoutCategory &category : super.categories.value_or(std::vector<WorkoutCategory>{}))
            if (category.id && std::to_string(*category.id) == categoryId)
                return category;
    return std::nullopt;
}

} // namespace

void addCategoryWorkoutsPage(PageCatalog &catalog)
{
    categoryworkouts::addCategoryWorkoutsPage(
        catalog,
        [](const std::vector<std::string> &ids) {
            return RoutineState::instance().getRoutinesByIds(ids).then([](const std::vector<RoutinePtr> &routines) {
                return std::vector<std::shared_ptr<const Routine>>(routines.begin(), routines.end());
            });
        },
        [](const std::string &categoryId) { return categoryOf(WorkoutCategoriesState::instance().config(), categoryId); },
        [](const std::string &categoryId) {
            return WorkoutCategoriesState::instance().fetch().then(
                [categoryId](const std::optional<WorkoutCategoriesConfig> &config) { return categoryOf(config, categoryId); });
        });
}

} // namespace movara

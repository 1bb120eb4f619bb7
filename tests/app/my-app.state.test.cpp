#include "root/my-app.state.h"

#include "root/absent-holders.h"
#include "root/services/app-services.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/search/content-search-create-actions.h"
#include "auto_router/routed-page.h"
#include "components/shared/workout-actions-grid.component.h"
#include "models/content/routine-workout/routine.model.h"
#include "root/liefcycle-event.handler.h"
#include "root/qml-registration.h"
#include "root/root-view.h"
#include "root/services/workout-actions.services.h"
#include "root/services/workout-swap-pages.h"
#include "root/root-context.h"
#include "root/services/content-search-dialogs.service.h"
#include "root/services/root-services.h"
#include "components/pages/swap-ability-exercise-page/swap-ability-exercise-page.view-model.h"
#include "components/pages/routine-page/swap-exercise/swap-superset-exercise-page.view-model.h"
#include "components/pages/swap-program-exercise-page/swap-program-exercise-page.view-model.h"
#include "components/pages/workout-page/overview/no-workout-started-page.view-model.h"
#include "components/pages/routine-page/swap-exercise/swap-route-hint-page.view-model.h"
#include "components/pages/workout-page/workout-settings-page.view-model.h"
#include "components/pages/manage-schedule-page/schedule-page.view-model.h"
#include "components/pages/manage-schedule-page/selected-routine-preview.view-model.h"
#include "support/event-loop.h"
#include "utils/deployment-settings.h"
#include "utils/content-search/taggable-content.h"

#include "embedding/messenger-hub.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::waitUntil;

namespace {

/// The root view as start-up shows it, over services that reach no back end: nobody is signed in.
struct MyAppFixture {
    AppBackend backend = AppBackend::dataConnect;
    embedding::MessengerHub hub;
    AppServices services{hub.hostMessenger(), Edition{MovaraAppId::MOVARA, backend, true}};
    AbsentHolders holders;
    std::vector<std::string> printed;
    std::vector<QString> opened;
    MyAppState state{MyAppState::Services{
        .app = &services,
        .workout = &holders,
        .reminder = &holders,
        .openLink = [this](const QString &address) { opened.push_back(address); },
        .print = [this](const std::string &line) { printed.push_back(line); },
        .application = nullptr,
    }};
    QQuickView view;
    RootView root{view};

    explicit MyAppFixture(AppBackend on = AppBackend::dataConnect) : backend(on)
    {
        registerQmlTypes();
        configureEngine(*view.engine());
        view.resize(800, 600);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QSignalSpy replaced(&root, &RootView::replaced);
        root.replaceWith(RootView::kMyAppUrl, {{"app", QVariant::fromValue<QObject *>(&state)}});
        waitUntil([&] { return replaced.size() == 1; });
    }

    /// The items below the root in drawing order; views made by a StackView or Repeater are not the root's
    /// QObject children, so they are found through the item tree.
    static void collect(QQuickItem *item, std::vector<QQuickItem *> &items)
    {
        for (QQuickItem *child : item->childItems()) {
            items.push_back(child);
            collect(child, items);
        }
    }
    QQuickItem *find(const QString &name) const
    {
        std::vector<QQuickItem *> items;
        collect(view.rootObject(), items);
        for (QQuickItem *item : items) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    }
    /// The route whose page is on screen: a stand-in names its route, the sign-in start page is itself.
    QString shownRoute() const
    {
        std::vector<QQuickItem *> items;
        collect(view.rootObject(), items);
        for (QQuickItem *item : items) {
            if (!item->isVisible())
                continue;
            if (item->objectName() == QLatin1String("standInPage"))
                return item->property("routeName").toString();
            if (item->objectName() == QLatin1String("movaraLandingPage"))
                return QStringLiteral("LandingRoute");
        }
        return {};
    }
};

} // namespace

TEST(MyApp, OpensTheFirstRouteOfTheMomentWithTheDialogAndMessageLayersAbove)
{
    MyAppFixture f;
    ASSERT_EQ(f.view.rootObject()->objectName(), "myApp");
    EXPECT_EQ(f.state.router().location(), "/signin") << "nobody is signed in";
    EXPECT_EQ(f.shownRoute(), "LandingRoute") << "the first page is there as soon as the root view is";
    EXPECT_EQ(f.printed, (std::vector<std::string>{"[FLASH-DEBUG] LocaleStreamBuilder rebuild",
                                                   "[FLASH-DEBUG] ThemeStreamBuilder rebuild",
                                                   "[FLASH-DEBUG] UserStreamBuilder rebuild"}));

    QQuickItem *navigator = f.find("rootNavigator");
    QQuickItem *dialogs = f.find("rootDialogs");
    QQuickItem *snackbars = f.find("rootSnackbars");
    ASSERT_TRUE(navigator && dialogs && snackbars);
    const auto children = f.view.rootObject()->childItems();
    EXPECT_LT(children.indexOf(navigator), children.indexOf(dialogs)) << "dialogs draw above the pages";

    (void)f.state.commonDialogs().showConfirmDialog("Really?", "Delete");
    // The dialog itself draws in the window's overlay; its host stands in the dialog layer.
    ASSERT_TRUE(waitUntil([&] { return f.find("kitDialogHost") != nullptr; }));
    f.state.snackbars()->showSuccess("Saved");
    EXPECT_TRUE(waitUntil([&] { return f.find("successSnackbar") && f.find("successSnackbar")->isVisible(); }));
}

TEST(MyApp, TheCommonDialogsLeadToSupportAndSignInThroughTheRouter)
{
    MyAppFixture f;
    f.state.router().navigate(std::string("/settings"));
    // "Sign in" of the dialog opens the sign-in page above the page the user was on.
    StackRouter &navigator = *f.state.navigator();
    const int before = navigator.depth();
    QFuture<bool> answer = f.state.commonDialogs().showNotSignedInDialog();
    ASSERT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
    f.state.dialogs()->close(f.state.dialogs()->data(f.state.dialogs()->index(0), DialogStack::DialogIdRole).toInt(), true);
    ASSERT_TRUE(waitUntil([&] { return navigator.currentRouteName() == "LandingRoute"; }));
    EXPECT_EQ(navigator.depth(), before + 1);
    EXPECT_EQ(navigator.top()->route().args->toString(), "LandingRouteArgs{key: null, shouldPop: true, initialSignup: false}");
    navigator.pop();
    ASSERT_TRUE(waitUntil([&] { return answer.isFinished(); })) << "leaving the sign-in page settles the dialog";
    EXPECT_FALSE(answer.result()) << "still signed out";

    (void)f.state.commonDialogs().showErrorDialog("disk full");
    ASSERT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
    f.state.dialogs()->close(f.state.dialogs()->data(f.state.dialogs()->index(0), DialogStack::DialogIdRole).toInt(),
                             QStringLiteral("contactSupport"));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentRouteName() == "SupportRoute"; }));
    const auto support = std::dynamic_pointer_cast<const SupportRouteArgs>(navigator.top()->route().args);
    ASSERT_TRUE(support);
    EXPECT_EQ(support->error, "disk full");
    EXPECT_EQ(support->initialSubject, "bug");
}

TEST(MyApp, FollowsTheBrightnessAndStartsAfreshForAnotherOrganisation)
{
    MyAppFixture f;
    const QColor light = f.view.rootObject()->property("color").value<QColor>();
    f.services.theme.setDark(true);
    ASSERT_TRUE(waitUntil([&] { return f.view.rootObject()->property("color").value<QColor>() == f.services.theme.background00(); }, 2000));
    EXPECT_NE(f.view.rootObject()->property("color").value<QColor>(), light);

    QPointer<QQuickItem> navigator = f.find("rootNavigator");
    QSignalSpy rebuilt(&f.state, &MyAppState::frameKeyChanged);
    f.services.organization().setOrganizationId("org-2");
    drainEvents();
    EXPECT_EQ(f.state.frameKey(), "org-2");
    EXPECT_EQ(rebuilt.count(), 1);
    ASSERT_NE(f.find("rootNavigator"), nullptr);
    EXPECT_NE(f.find("rootNavigator"), navigator.data()) << "the frame of the organisation before is gone";
    EXPECT_EQ(f.shownRoute(), "LandingRoute");
}

TEST(MyApp, TheStartAWorkoutTilesReachTheAppsServices)
{
    MyAppFixture f;
    WorkoutActionsGridViewModel grid;
    EXPECT_EQ(grid.heading(), "Start a workout");
    EXPECT_EQ(grid.actions().size(), 3u) << "the coaching platform's library, empty workout and routine list";

    // Without a workout holder nothing starts; the failure is shown, not swallowed.
    (void)grid.transcribe("3x10 bench press", std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
}

TEST(MyApp, TheLibraryPickerHandsThePickedRoutineOn)
{
    MyAppFixture f;
    std::vector<std::string> picked;
    const RoutinePickerRoute route = libraryPickerRoute([&picked](const Routine &routine) { picked.push_back(routine.id); });
    // A page of its own, not the Search tab's list: a coach picks from it without leaving the workspace.
    EXPECT_EQ(route.routeName, "RoutinePickerRoute");
    const auto args = std::dynamic_pointer_cast<const RoutineListRouteArgs>(route.args);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->appBarTitle, "Select from library...");
    EXPECT_TRUE(args->allowFilter);
    EXPECT_FALSE(args->showCtas);
    EXPECT_FALSE(args->startWithCategories) << "the picker opens on the workouts";
    ASSERT_TRUE(args->onSelected);
    Routine routine = Routine::empty();
    routine.id = "legs";
    args->onSelected(routine);
    EXPECT_EQ(picked, std::vector<std::string>{"legs"});
}

TEST(MyApp, TheContentSearchsInviteAndKindPicksOpenTheirDialogsOverTheRoot)
{
    MyAppFixture f;
    (void)f.state.context().services().contentSearch().createActions().run(ContentType::createClient);
    EXPECT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; })) << "Invite Client";
    (void)f.state.context().services().contentSearch().createActions().run(ContentType::createExercise);
    EXPECT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 2; })) << "Create New Exercise";
    // Dialogs show on the window's overlay, outside the root's own items.
    EXPECT_TRUE(waitUntil([&] {
        std::vector<QQuickItem *> items;
        MyAppFixture::collect(f.view.contentItem(), items);
        return std::any_of(items.begin(), items.end(), [](QQuickItem *item) {
            return item->objectName() == QLatin1String("createExerciseDialog");
        });
    })) << "the body is found at its address";
}

TEST(MyApp, AnInvitationFromTheContentSearchThatFailsSaysSo)
{
    MyAppFixture f;
    (void)f.state.context().services().contentSearch().createActions().run(ContentType::createClient);
    ASSERT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
    auto *dialog = qobject_cast<CreateClientDialogViewModel *>(
        f.state.dialogs()->data(f.state.dialogs()->index(0), DialogStack::BodyModelRole).value<QObject *>());
    ASSERT_TRUE(dialog);
    dialog->setEmail("anna@example.com");
    dialog->setName("Anna Berg");
    ASSERT_TRUE(dialog->submit());
    // Nobody is signed in, so there is no organisation to invite into: the invitation fails.
    EXPECT_TRUE(waitUntil([&] {
        for (int row = 0; row < f.state.dialogs()->count(); ++row)
            if (f.state.dialogs()->data(f.state.dialogs()->index(row), DialogStack::KindRole).value<DialogStack::Kind>() ==
                DialogStack::Kind::Message)
                return true;
        return false;
    })) << "the failure is shown as on the clients tab";
}

TEST(MyApp, AWorkoutsAbilityProgramAndWarmUpSwapsOpenTheirPagesAndHandTheChoiceOn)
{
    MyAppFixture f;
    // The root's own dialogs; no preset look-up, which no back end would answer here.
    WorkoutSwapPages pages(f.state.context(), [&f] {
        ExerciseSelectionEnvironment environment;
        environment.dialogs = f.state.dialogs();
        environment.snackbars = f.state.snackbars();
        return environment;
    });
    const auto topPage = [&f]() -> QObject * {
        const int count = f.state.dialogs()->count();
        return count ? f.state.dialogs()->data(f.state.dialogs()->index(count - 1), DialogStack::BodyModelRole).value<QObject *>()
                     : nullptr;
    };

    std::vector<std::vector<AbilityConfig>> appliedConfigs;
    AbilityConfig config = AbilityConfig::fromJson({{"key", "pull"}, {"selectedOptions", {"row"}}});
    pages.openAbilitySwap({config, config}, {"Rings"},
                          [&](std::vector<AbilityConfig> configs, std::vector<std::string> equipment) {
                              EXPECT_EQ(equipment, std::vector<std::string>{"Rings"});
                              appliedConfigs.push_back(std::move(configs));
                          });
    ASSERT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
    const auto shown = [&f](const char *name) {
        return waitUntil([&f, name] {
            std::vector<QQuickItem *> items;
            MyAppFixture::collect(f.view.contentItem(), items);
            return std::any_of(items.begin(), items.end(), [name](QQuickItem *item) { return item->objectName() == name; });
        });
    };
    auto *abilityPage = qobject_cast<SwapAbilityExercisePageViewModel *>(topPage());
    ASSERT_NE(abilityPage, nullptr) << "the real page, not a stand-in";
    EXPECT_TRUE(shown("swapAbilityExercisePage"));
    abilityPage->apply();
    ASSERT_EQ(appliedConfigs.size(), 1u);
    EXPECT_EQ(appliedConfigs.front().size(), 2u);
    EXPECT_EQ(f.state.dialogs()->count(), 1) << "the page waits for the flow to close it";
    pages.closeSwapPage();
    EXPECT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 0; }));

    std::vector<std::string> appliedKeys;
    const ProgramAbility ability = ProgramAbility::fromJson({{"key", "push"}, {"selectedOptions", {{"default", {"b"}}}}});
    pages.openProgramSwap(ability, {}, "default", nullptr,
                          [&](ProgramAbility edited, std::vector<std::string>) { appliedKeys.push_back(edited.key.value_or("")); });
    ASSERT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
    auto *programPage = qobject_cast<SwapProgramExercisePageViewModel *>(topPage());
    ASSERT_NE(programPage, nullptr);
    EXPECT_TRUE(shown("swapProgramExercisePage"));
    programPage->apply();
    EXPECT_EQ(appliedKeys, std::vector<std::string>{"push"});
    EXPECT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 0; })) << "the program's page closes itself";
    pages.closeSwapPage(); // the flow's close after a swap finds nothing left to close
    EXPECT_EQ(f.state.dialogs()->count(), 0);

    // The running warm-up block among the program's blocks: Select hands the other one on, back chooses nothing.
    const auto block = [](const char *id, const char *name) {
        return SupersetExerciseRoutine::fromJson(Json{{"id", id}, {"name", name}, {"isWarmup", true}, {"exercises", Json::array()}});
    };
    std::vector<std::string> pickedBlocks;
    pages.openSupersetSwap(block("running", "Running block"), {block("running", "Running block"), block("other", "Other block")},
                           [&](SupersetExerciseRoutine picked, bool forAll) {
                               pickedBlocks.push_back(picked.id + (forAll ? " for all" : ""));
                           });
    ASSERT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
    auto *supersetPage = qobject_cast<SwapSupersetExercisePageViewModel *>(topPage());
    ASSERT_NE(supersetPage, nullptr) << "the real page, not a stand-in";
    EXPECT_TRUE(shown("swapSupersetExercisePage"));
    EXPECT_TRUE(supersetPage->entries().at(0).toMap().value("isCurrent").toBool()) << "the running block is the current one";
    supersetPage->select(1);
    EXPECT_EQ(pickedBlocks, std::vector<std::string>{"other for all"});
    pages.closeSwapPage();
    EXPECT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 0; }));
    pages.openSupersetSwap(block("running", "Running block"), {}, [&](SupersetExerciseRoutine, bool) { pickedBlocks.push_back("?"); });
    ASSERT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 1; }));
    qobject_cast<SwapSupersetExercisePageViewModel *>(topPage())->leave();
    EXPECT_TRUE(waitUntil([&] { return f.state.dialogs()->count() == 0; })) << "back closes the page";
    EXPECT_EQ(pickedBlocks.size(), 1u);
}

// Opened by their path alone (a link, a restored stack), the running workout's pages still lead somewhere: the
// ones that need the workout say that none runs and lead to the workouts; the settings' close leaves them.
TEST(MyApp, TheRunningWorkoutsPagesOpenedByTheirPathAloneLeadOn)
{
    MyAppFixture f;
    // As start-up sets them: the way to the workouts passes the sign-in guard, which reads them.
    f.services.editionConfig.setAssets(f.services.editionGlobals, DeploymentSettings::fromBuild());
    StackRouter &navigator = *f.state.navigator();
    for (const char *path : {"/workout/exercise-notes", "/workout/progressions"}) {
        f.state.router().navigate(std::string(path));
        ASSERT_TRUE(waitUntil([&] { return f.find("noWorkoutStartedPage") != nullptr; })) << path;
        EXPECT_EQ(f.shownRoute(), "") << path << ": no stand-in";
        auto *model = qobject_cast<NoWorkoutStartedPageViewModel *>(
            navigator.top()->properties().value(QStringLiteral("model")).value<QObject *>());
        ASSERT_TRUE(model) << path;
        model->findWorkout();
        EXPECT_TRUE(waitUntil([&] { return f.state.router().location() != path; })) << path << " leads to the workouts";
    }

    // The swaps without an exercise say where they start and lead to the routines.
    const std::pair<const char *, const char *> swaps[] = {{"/workout/swap/exercise", "SwapExerciseRoutineRoute"},
                                                           {"/workout/swap/ability", "SwapAbilityExerciseRoute"},
                                                           {"/workout/swap/program", "SwapProgramExerciseRoute"}};
    for (const auto &swap : swaps) {
        const char *path = swap.first;
        const char *routeName = swap.second;
        f.state.router().navigate(std::string(path));
        ASSERT_TRUE(waitUntil([&] { return navigator.currentRouteName() == routeName && f.find("swapRouteHintPage"); })) << path;
        EXPECT_EQ(f.shownRoute(), "") << path << ": no stand-in";
        auto *hint = qobject_cast<SwapRouteHintPageViewModel *>(
            navigator.top()->properties().value(QStringLiteral("model")).value<QObject *>());
        ASSERT_TRUE(hint) << path;
        EXPECT_FALSE(hint->message().isEmpty()) << path;
        hint->openRoutines();
        EXPECT_TRUE(waitUntil([&] { return f.state.router().location() != path; })) << path << " leads to the routines";
    }

    f.state.router().navigate(std::string("/workout-settings"));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentRouteName() == "WorkoutSettingsRoute"; }));
    auto *settings = qobject_cast<WorkoutSettingsPageViewModel *>(
        navigator.top()->properties().value(QStringLiteral("model")).value<QObject *>());
    ASSERT_TRUE(settings);
    settings->close();
    EXPECT_TRUE(waitUntil([&] { return navigator.currentRouteName() != "WorkoutSettingsRoute"; }))
        << "the close leaves the settings with nothing below them";
}

// A program opened by its link alone once had a back arrow that led nowhere.
TEST(MyApp, AProgramOpenedByItsPathAloneLeadsBackToTheStart)
{
    MyAppFixture f;
    f.services.editionConfig.setAssets(f.services.editionGlobals, DeploymentSettings::fromBuild());
    StackRouter &navigator = *f.state.navigator();
    f.state.router().navigate(std::string("/schedule/some-program"));
    ASSERT_TRUE(waitUntil([&] { return navigator.currentRouteName() == "ScheduleRoute"; }));
    ASSERT_EQ(navigator.depth(), 1);
    auto *page = qobject_cast<SchedulePageViewModel *>(
        navigator.top()->properties().value(QStringLiteral("model")).value<QObject *>());
    ASSERT_TRUE(page);
    page->leave();
    EXPECT_TRUE(waitUntil([&] { return navigator.currentRouteName() != "ScheduleRoute"; }));
}

namespace {

void collectRoutes(const RouteTable &table, const std::string &prefix, std::vector<std::pair<std::string, std::string>> &found)
{
    for (const RouteEntry &entry : table.routes) {
        const std::string path = entry.path.rfind('/', 0) == 0 ? entry.path : prefix + "/" + entry.path;
        found.emplace_back(entry.routeName, path);
        if (entry.children)
            collectRoutes(*entry.children, path, found);
    }
}

} // namespace

TEST(MyApp, EveryRouteOfTheTableOpensAPageOfItsOwn)
{
    MyAppFixture f;
    std::vector<std::pair<std::string, std::string>> routes;
    collectRoutes(f.state.router().routes(), "", routes);
    ASSERT_GT(routes.size(), 50u);
    const QString standIn = QStringLiteral("StandInPage.qml");
    std::vector<std::string> standIns;
    for (const auto &[name, path] : routes) {
        if (!f.state.router().catalog().contains(name)) {
            standIns.push_back(name);
            continue;
        }
        RouteData data;
        data.route.routeName = name;
        data.matchedPath = path;
        // A page opened by its path gets each of the path's parameters; any value will do to tell which page opens.
        for (size_t at = path.find(':'); at != std::string::npos; at = path.find(':', at + 1))
            data.pathParams[path.substr(at + 1, path.find('/', at) - at - 1)] = "1";
        try {
            const PageSpec page = f.state.router().catalog().build(data);
            if (page.url.toString().endsWith(standIn))
                standIns.push_back(name);
            // No view takes the page's models here: they go with the services they follow, not after them.
            std::set<QObject *> models;
            for (const QVariant &value : page.properties)
                if (QObject *model = value.value<QObject *>(); model && !model->parent())
                    models.insert(model);
            drainEvents();
            for (QObject *model : models)
                delete model;
        } catch (const MissingArgumentError &) {
            // A page that needs more than its path opens only from the page that hands it its record.
        }
        drainEvents();
    }
    EXPECT_EQ(standIns, std::vector<std::string>{}) << "these routes show the stand-in page";
}

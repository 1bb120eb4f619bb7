#include "root/services/app-services.h"

#include "api/dataconnect/routines-db-dataconnect.h"
#include "api/firestore/_base.h"
#include "blocs/organization.state.h"
#include "embedding/api-binary-messenger.h"
#include "host/services/auth/auth.service.h"
#include "host/services/data-connect/data-connect.service.h"
#include "host/services/documents/documents.service.h"
#include "host/services/functions/functions.service.h"
#include "support/future-results.h"
#include "utils/app-themes.h"
#include "utils/deployment-settings.h"

#include "embedding/messenger-hub.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace movara;

TEST(AppServices, SetsTheEditionFirstAndGivesRecordsTheirServicesWhileItLives)
{
    embedding::MessengerHub hub;
    {
        AppServices services(hub.hostMessenger(), Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true});
        EXPECT_EQ(services.editionGlobals.movaraAppId(), MovaraAppId::MOVARA);
        EXPECT_EQ(services.editionGlobals.backend, AppBackend::dataConnect);
        EXPECT_TRUE(services::isCoachingPlatform());

        EXPECT_FALSE(services::useLbs());
        services.settings.setUseLbs(true);
        EXPECT_TRUE(services::useLbs());
        EXPECT_EQ(modelServices().settings, &services.settings);
        EXPECT_NE(modelServices().log, nullptr);
        EXPECT_EQ(modelServices().organization, &OrganizationState::scope());
        EXPECT_EQ(&firestore::database(), &services.documents);
        EXPECT_EQ(services::text("routine.restAsNeeded"), "Rest as needed") << "records read the text tree";
        EXPECT_EQ(services::text("routine.noSuchKey"), "routine.noSuchKey");
    }
    EXPECT_EQ(modelServices().settings, nullptr);
    EXPECT_FALSE(services::isCoachingPlatform());
}

TEST(AppServices, InstallsTheNamedStaticInstancesWhileItLives)
{
    embedding::MessengerHub hub;
    {
        AppServices services(hub.hostMessenger(), Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true});
        EXPECT_EQ(&FutureTimer::instance(), &services.timer);
        EXPECT_EQ(&OrganizationState::instance(), &services.organization());
        EXPECT_EQ(&KitServices::current(), &services.kit);
        EXPECT_EQ(KitServices::current().pullZoneDomain(), "b-cdn.net") << "the deployment's CDN domain by default";
        EXPECT_EQ(KitServices::current().contentPlaceholder(), QUrl("qrc:/assets/images/rings.JPG"));
        EXPECT_TRUE(QFile::exists(":/assets/images/rings.JPG")) << "the placeholder picture is built in";

        services.organization().setOrganizationId("org1");
        EXPECT_EQ(services::currentOrganizationId(), "org1");
        OrganizationState::reset();
        EXPECT_EQ(&OrganizationState::instance(), &services.organization()) << "the reset instance is the services'";
        EXPECT_FALSE(services::currentOrganizationId());
    }
    EXPECT_EQ(FutureTimer::Instance::find(), nullptr);
    EXPECT_EQ(OrganizationState::Instance::find(), nullptr);
    EXPECT_FALSE(services::currentOrganizationId()) << "no organisation once the services are gone";
}

TEST(AppServices, TheLookFollowsTheConfigurationAcrossResetsAndTheSelectedBrightness)
{
    embedding::MessengerHub hub;
    AppServices services(hub.hostMessenger(), Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true});
    EXPECT_EQ(&AuthState::instance(), &services.auth());
    EXPECT_EQ(modelServices().user, &services.auth());

    AppTheme organizationTheme = themes::tormund();
    organizationTheme.allowThemeSelection = false;
    organizationTheme.brightness = Brightness::light;
    services.config().setAppTheme(organizationTheme);
    EXPECT_EQ(services.theme.appTheme(), organizationTheme);
    EXPECT_FALSE(services.theme.isDark()) << "a theme without selection brings its brightness";

    EXPECT_TRUE(services.resets.has(ResetStep::assessmentForms)) << "a second account loads its own form templates";
    services.resets.resetAll();
    EXPECT_EQ(services.theme.appTheme(), themes::movara()) << "a fresh configuration starts on the edition's theme";
    services.config().setAppTheme(themes::quillon());
    EXPECT_EQ(services.theme.appTheme(), themes::quillon()) << "and the look follows the fresh one";
}

// The routine page's adjustments and the finish of a personal program's workout ask the schedule cache to
// regenerate the program: through the App's program creation to the embedded back end's generator and back.
TEST(AppServices, TheScheduleCacheRegeneratesThePersonalProgramOnTheEmbeddedBackEnd)
{
    QTemporaryDir dir;
    embedding::MessengerHub hub;
    host::BackendHost backend{dir.path(), dir.filePath("config"), backend::PasswordHashing::minimum()};
    const auto documents = host::DocumentsService::create(hub.hostMessenger(), backend);
    const auto accounts = host::AuthService::create(hub.hostMessenger(), backend);
    const auto functions = host::FunctionsService::create(hub.hostMessenger(), backend);
    const auto relational = host::DataConnectService::create(hub.hostMessenger(), backend);
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    AppServices services(appMessenger, Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true});
    services.editionConfig.setAssets(services.editionGlobals, DeploymentSettings::fromBuild());
    const AuthUser account = movara::test_support::settled(services.backend.auth().signUp("ann@example.com", "secret-password-1"));
    // A member of an organisation, whose schedules the relational database keeps too.
    backend.postToWorker([&backend, uid = account.uid] {
        backend.documents().commitAsServer({{backend::DocumentWrite::Kind::set, "Organizations/org1", {{"name", "One"}}, true},
                                            {backend::DocumentWrite::Kind::set, "Users/" + uid,
                                             {{"email", "ann@example.com"}, {"organizationId", "org1"}}, true}});
    });
    ASSERT_TRUE(movara::test_support::waitUntil([&] {
        return services.auth().uid() == account.uid && services.organization().organizationId() == std::optional<std::string>("org1");
    }));

    ScheduleAdjustment first;
    first.questionnaire = Json{{"schedule", {{"useFrequency", true}, {"frequency", 2}}}, {"equipment", {{"equipment", {"Dumbbells"}}}}};
    const Json made = movara::test_support::settled(services.schedules().adjustSchedule(first));
    const SequentialSchedule program = *SequentialSchedule::fromJson(made.at("schedule"));
    EXPECT_EQ(program.id, Schedule::kPersonalProgramId);
    EXPECT_EQ(program.uid, account.uid);
    EXPECT_EQ(program.isStarted, true);
    const auto stored = movara::test_support::settled(services.schedules().getScheduleStatus(Schedule::kPersonalProgramId, true));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->allRoutineIds(), program.allRoutineIds());
    ASSERT_FALSE(program.allRoutineIds().empty());
    const auto routine = movara::test_support::settled(dataconnect::fetchRoutineWithExercisesDataConnect(program.allRoutineIds().front()));
    ASSERT_TRUE(routine);
    EXPECT_NE(routine->unlisted, true) << "the saved program's routines are activated";

    // A regeneration of the running program changes it in place: the same program from the same start.
    ScheduleAdjustment again;
    again.currentSchedule = stored;
    const Json regenerated = movara::test_support::settled(services.schedules().adjustSchedule(again));
    EXPECT_EQ(regenerated.at("schedule").at("startedAt"), made.at("schedule").at("startedAt"));
    EXPECT_EQ(regenerated.at("schedule").at("id"), Schedule::kPersonalProgramId);

    backend.setProgramGeneratorFails(true);
    const auto failure = movara::test_support::failureOf<embedding::PlatformException>(services.schedules().adjustSchedule(again));
    EXPECT_EQ(failure.code(), "internal");
}

#include "root/qml-registration.h"

#include "components/pages/personal-program-questionnaire-page/questionnaire-demo.flow.h"
#include "components/pages/tolvern-questionnaire/tolvern-questionnaire.page.h"
#include "components/shared/media/cached-network-access.h"
#include "components/shared/media/media-address.interceptor.h"
#include "components/shared/media/picture-disk-cache.h"
#include "components/shared/media/picture-load-warnings.h"
#include "components/shared/media/shipped-picture.image-provider.h"

#include <QQmlEngine>

#include <mutex>

void qml_register_types_Movara_Texts();
void qml_register_types_Movara_Blocs();
void qml_register_types_Movara_Router();
void qml_register_types_Movara_Shared();
void qml_register_types_Movara_Splash();
void qml_register_types_Movara_ProgramConfigPage();
void qml_register_types_Movara_Onboarding();
void qml_register_types_Movara_WorkoutPage();
void qml_register_types_Movara_WorkoutFinishPage();
void qml_register_types_Movara_RoutinePage();
void qml_register_types_Movara_ProgressionSelectionPage();
void qml_register_types_Movara_TavikCalibrationPage();
void qml_register_types_Movara_WorkoutLogPage();
void qml_register_types_Movara_ExerciseSetNotePage();
void qml_register_types_Movara_WorkoutLogSections();
void qml_register_types_Movara_ManageSchedulePage();
void qml_register_types_Movara_ProgramPage();
void qml_register_types_Movara_EditProgramPage();
void qml_register_types_Movara_QuestionnairePage();
void qml_register_types_Movara_PersonalProgramQuestionnairePage();
void qml_register_types_Movara_CalisthenicsSkillsSelection();
void qml_register_types_Movara_EquipmentSelectionPage();
void qml_register_types_Movara_TolvernQuestionnaire();
void qml_register_types_Movara_HandstandScheduleDefinition();
void qml_register_types_Movara_QuestionsComponents();
void qml_register_types_Movara_NutritionPage();
void qml_register_types_Movara_StatisticsPage();
void qml_register_types_Movara_BaseExerciseStatisitcsPage();
void qml_register_types_Movara_ContentCards();
void qml_register_types_Movara_SelectionViews();
void qml_register_types_Movara_PrescriptionEditor();
void qml_register_types_Movara_AbilityConfigPage();
void qml_register_types_Movara_SwapAbilityExercisePage();
void qml_register_types_Movara_SwapProgramExercisePage();
void qml_register_types_Movara_PresetListPage();
void qml_register_types_Movara_TabbarPage();
void qml_register_types_Movara_HomePage();
void qml_register_types_Movara_ContentPage();
void qml_register_types_Movara_CategoryWorkoutsPage();
void qml_register_types_Movara_ProfilePage();
void qml_register_types_Movara_EditProfilePage();
void qml_register_types_Movara_CommunityPage();
void qml_register_types_Movara_PostPage();
void qml_register_types_Movara_SupportPage();
void qml_register_types_Movara_PoseEstimation();
void qml_register_types_Movara_AdminDashboardPage();
void qml_register_types_Movara_CreatePostPage();
void qml_register_types_Movara_AppSettingsPage();
void qml_register_types_Movara_MlRepClassifierPage();
void qml_register_types_Movara_MlCapturePage();
void qml_register_types_Movara_PoseEstimationTestPage();
void qml_register_types_Movara_CoachDashboard();
void qml_register_types_Movara_Knowledge();
void qml_register_types_Movara_AssessmentForms();
void qml_register_types_Movara_Organization();
void qml_register_types_Movara_OrganizationLandingPage();
void qml_register_types_Movara_ChatPage();
void qml_register_types_Movara_AiAssistantPage();
void qml_register_types_Movara_ChatThreadListPage();
void qml_register_types_Movara_AnatomySelectionPage();
void qml_register_types_Movara_EditBaseExercise();
void qml_register_types_Movara_EditPresetPage();
void qml_register_types_Movara_CreateRoutinePage();
void qml_register_types_Movara_ExerciseEvolutionPreviewPage();
void qml_register_types_Movara_GoalJourneyGraphPage();
void qml_register_types_Movara_WorkoutGeneratorPage();
void qml_register_types_Movara_CardioWorkoutPage();
void qml_register_types_Movara_FollowAlongVideoPlayerPage();
void qml_register_types_Movara_App();

namespace movara {

namespace {

/// Every module of the App. Each module's generated code also hands Qt its registration, which Qt runs
/// when a view first imports the module. Naming the functions here keeps those generated objects, and so
/// the registrations, in the library.
void (*const kModuleRegistrations[])() = {
    &qml_register_types_Movara_Texts,
    &qml_register_types_Movara_Blocs,
    &qml_register_types_Movara_Router,
    &qml_register_types_Movara_Shared,
    &qml_register_types_Movara_Splash,
    &qml_register_types_Movara_ProgramConfigPage,
    &qml_register_types_Movara_Onboarding,
    &qml_register_types_Movara_WorkoutFinishPage,
    &qml_register_types_Movara_WorkoutPage,
    &qml_register_types_Movara_RoutinePage,
    &qml_register_types_Movara_ProgressionSelectionPage,
    &qml_register_types_Movara_TavikCalibrationPage,
    &qml_register_types_Movara_WorkoutLogPage,
    &qml_register_types_Movara_ExerciseSetNotePage,
    &qml_register_types_Movara_WorkoutLogSections,
    &qml_register_types_Movara_ManageSchedulePage,
    &qml_register_types_Movara_ProgramPage,
    &qml_register_types_Movara_EditProgramPage,
    &qml_register_types_Movara_QuestionnairePage,
    &qml_register_types_Movara_PersonalProgramQuestionnairePage,
    &qml_register_types_Movara_CalisthenicsSkillsSelection,
    &qml_register_types_Movara_EquipmentSelectionPage,
    &qml_register_types_Movara_TolvernQuestionnaire,
    &qml_register_types_Movara_HandstandScheduleDefinition,
    &qml_register_types_Movara_QuestionsComponents,
    &qml_register_types_Movara_NutritionPage,
    &qml_register_types_Movara_StatisticsPage,
    &qml_register_types_Movara_BaseExerciseStatisitcsPage,
    &qml_register_types_Movara_ContentCards,
    &qml_register_types_Movara_SelectionViews,
    &qml_register_types_Movara_PrescriptionEditor,
    &qml_register_types_Movara_AbilityConfigPage,
    &qml_register_types_Movara_SwapAbilityExercisePage,
    &qml_register_types_Movara_SwapProgramExercisePage,
    &qml_register_types_Movara_PresetListPage,
    &qml_register_types_Movara_TabbarPage,
    &qml_register_types_Movara_HomePage,
    &qml_register_types_Movara_ContentPage,
    &qml_register_types_Movara_CategoryWorkoutsPage,
    &qml_register_types_Movara_ProfilePage,
    &qml_register_types_Movara_EditProfilePage,
    &qml_register_types_Movara_CommunityPage,
    &qml_register_types_Movara_PostPage,
    &qml_register_types_Movara_SupportPage,
    &qml_register_types_Movara_PoseEstimation,
    &qml_register_types_Movara_AdminDashboardPage,
    &qml_register_types_Movara_CreatePostPage,
    &qml_register_types_Movara_AppSettingsPage,
    &qml_register_types_Movara_MlRepClassifierPage,
    &qml_register_types_Movara_MlCapturePage,
    &qml_register_types_Movara_PoseEstimationTestPage,
    &qml_register_types_Movara_CoachDashboard,
    &qml_register_types_Movara_Knowledge,
    &qml_register_types_Movara_AssessmentForms,
    &qml_register_types_Movara_Organization,
    &qml_register_types_Movara_OrganizationLandingPage,
    &qml_register_types_Movara_ChatPage,
    &qml_register_types_Movara_AiAssistantPage,
    &qml_register_types_Movara_ChatThreadListPage,
    &qml_register_types_Movara_AnatomySelectionPage,
    &qml_register_types_Movara_EditBaseExercise,
    &qml_register_types_Movara_EditPresetPage,
    &qml_register_types_Movara_CreateRoutinePage,
    &qml_register_types_Movara_ExerciseEvolutionPreviewPage,
    &qml_register_types_Movara_GoalJourneyGraphPage,
    &qml_register_types_Movara_WorkoutGeneratorPage,
    &qml_register_types_Movara_CardioWorkoutPage,
    &qml_register_types_Movara_FollowAlongVideoPlayerPage,
    &qml_register_types_Movara_App,
};

} // namespace

void prepareQmlModules()
{
    static std::once_flag once;
    std::call_once(once, []() {
        // Qt Multimedia reads its backend once, at the first player. Its FFmpeg backend decodes MP4 and HLS
        // with the FFmpeg libraries the frames already use; GStreamer would need further plugin packages.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        // The demo questionnaire sits below the mobility family, so that family hands it its flow.
        QuestionnaireDemoFlow::addPageSet(QStringLiteral("tolvern"), tolvern_questionnaire::tolvernQuestionnairePages);
    });
}

void registerQmlTypes()
{
    static std::once_flag once;
    std::call_once(once, []() {
        prepareQmlModules();
        for (void (*registerModule)() : kModuleRegistrations)
            registerModule();
    });
}

void configureEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setNetworkAccessManagerFactory(&CachedNetworkAccessFactory::instance());
    MediaAddressInterceptor::install(engine);
    quietenPictureLoadFailures(engine);
    // The engine owns its providers.
    engine.addImageProvider(QString::fromLatin1(ShippedPictureProvider::kId), new ShippedPictureProvider(PictureDiskCache::forApp()));
}

} // namespace movara

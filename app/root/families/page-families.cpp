#include "page-families.h"
#include "root/root-context.h"

namespace movara {

// Each family's installer lives in a file of its own beside this one and includes only its family's headers
// and the root context's; a new family adds its file and its line here.
void installContentCards(PageCatalog &catalog, RootContext &root);
void installWorkoutActions(PageCatalog &catalog, RootContext &root);
void installClientShellPages(PageCatalog &catalog, RootContext &root);
void installProfilePages(PageCatalog &catalog, RootContext &root);
void installDeveloperPages(PageCatalog &catalog, RootContext &root);
void installOrganizationPages(PageCatalog &catalog, RootContext &root);
void installLandingPages(PageCatalog &catalog, RootContext &root);
void installCoachDashboardPages(PageCatalog &catalog, RootContext &root);
void installKnowledgePages(PageCatalog &catalog, RootContext &root);
void installAssessmentFormPages(PageCatalog &catalog, RootContext &root);
void installChatPages(PageCatalog &catalog, RootContext &root);
void installSetNotePages(PageCatalog &catalog, RootContext &root);
void installAssistantPages(PageCatalog &catalog, RootContext &root);
void installStatisticsPages(PageCatalog &catalog, RootContext &root);
void installCommunityPages(PageCatalog &catalog, RootContext &root);
void installSupportAdminPages(PageCatalog &catalog, RootContext &root);
void installWorkoutGeneratorPages(PageCatalog &catalog, RootContext &root);
void installOnboardingPages(PageCatalog &catalog, RootContext &root);
void installContentPages(PageCatalog &catalog, RootContext &root);
void installCategoryWorkoutsPages(PageCatalog &catalog, RootContext &root);
void installPresetListPages(PageCatalog &catalog, RootContext &root);
void installEditPresetPages(PageCatalog &catalog, RootContext &root);
void installEvolutionPages(PageCatalog &catalog, RootContext &root);
void installRoutinePages(PageCatalog &catalog, RootContext &root);
void installRoutineEditorPages(PageCatalog &catalog, RootContext &root);
void installWorkoutLogPages(PageCatalog &catalog, RootContext &root);
void installSchedulePages(PageCatalog &catalog, RootContext &root);
void installPhaseScheduleBuilderPages(PageCatalog &catalog, RootContext &root);
void installProgramPages(PageCatalog &catalog, RootContext &root);
void installQuestionnairePages(PageCatalog &catalog, RootContext &root);
void installWorkoutPages(PageCatalog &catalog, RootContext &root);
void installCardioWorkoutPages(PageCatalog &catalog, RootContext &root);
void installFollowAlongPages(PageCatalog &catalog, RootContext &root);

void installPageFamilies(PageCatalog &catalog, RootContext &root)
{
    installContentCards(catalog, root);
    installWorkoutActions(catalog, root);
    installClientShellPages(catalog, root);
    installProfilePages(catalog, root);
    installDeveloperPages(catalog, root);
    installOrganizationPages(catalog, root);
    installLandingPages(catalog, root);
    installCoachDashboardPages(catalog, root);
    installKnowledgePages(catalog, root);
    installAssessmentFormPages(catalog, root);
    installChatPages(catalog, root);
    installSetNotePages(catalog, root);
    installAssistantPages(catalog, root);
    installStatisticsPages(catalog, root);
    installCommunityPages(catalog, root);
    installSupportAdminPages(catalog, root);
    installWorkoutGeneratorPages(catalog, root);
    installOnboardingPages(catalog, root);
    installContentPages(catalog, root);
    installCategoryWorkoutsPages(catalog, root);
    installPresetListPages(catalog, root);
    installEditPresetPages(catalog, root);
    installEvolutionPages(catalog, root);
    installRoutinePages(catalog, root);
    installRoutineEditorPages(catalog, root);
    installWorkoutLogPages(catalog, root);
    installSchedulePages(catalog, root);
    installPhaseScheduleBuilderPages(catalog, root);
    installProgramPages(catalog, root);
    installQuestionnairePages(catalog, root);
    installWorkoutPages(catalog, root);
    installCardioWorkoutPages(catalog, root);
    installFollowAlongPages(catalog, root);
}

} // namespace movara

#include "assessment-form-pages.h"

#include "assessment-form-edit-page.view-model.h"
#include "assessment-form-page.view-model.h"
#include "auto_router/client-routes.h"
#include "auto_router/coach-routes.h"
#include "auto_router/page-catalog.h"
#include "coaching-automation-page.view-model.h"
#include "i18n/translations.generated.h"
#include "user-assessment-form-page.view-model.h"

namespace movara::assessments {
namespace {

/// A page is given its place in the stack only when it declares one: an initial property that the page lacks is
/// an error of the view.
enum class RoutedPageUse { none, taken };

PageSpec assessmentPage(const char *file, QVariantMap properties, RoutedPageUse use = RoutedPageUse::taken)
{
    return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/AssessmentForms/") + QLatin1String(file)), std::move(properties),
                    use == RoutedPageUse::taken};
}

PageSpec assessmentPage(const char *file, QObject *model, RoutedPageUse use = RoutedPageUse::taken)
{
    return assessmentPage(file, {{QStringLiteral("model"), QVariant::fromValue(model)}}, use);
}

} // namespace

void addAssessmentFormPages(PageCatalog &catalog, std::function<AssessmentFormsServices()> services)
{
    catalog.add({CoachingAutomationRoute::kName, [services](const RouteData &) {
                     return assessmentPage("CoachingAutomationPage.qml", new CoachingAutomationPageViewModel(services()));
                 }});
    catalog.add({CoachingAssessmentListRoute::kName, [](const RouteData &) {
                     return assessmentPage("CoachingAssessmentListPage.qml",
                                           {{QStringLiteral("title"), Texts::instance().assessments()->automation()->listPageTitle()}});
                 }});
    catalog.add({AssessmentFormEditRoute::kName, [](const RouteData &data) {
                     const auto args = data.argsAs<AssessmentFormEditRouteArgs>();
                     AssessmentFormTemplate formTemplate = args && args->formTemplate ? *args->formTemplate
                                                                                       : AssessmentFormTemplate::empty();
                     return assessmentPage("AssessmentFormEditPage.qml",
                                           new AssessmentFormEditPageViewModel(std::move(formTemplate), args ? args->onSave : nullptr),
                                           RoutedPageUse::none);
                 }});
    catalog.add({AssessmentFormRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<AssessmentFormRouteArgs>();
                     std::optional<Json> submission;
                     if (args && args->submission)
                         submission = *args->submission;
                     return assessmentPage("AssessmentFormPage.qml",
                                           new AssessmentFormPageViewModel(services(), std::move(submission),
                                                                           args ? args->submissionId : std::nullopt,
                                                                           args && args->allowSubmit),
                                           RoutedPageUse::none);
                 }});
    catalog.add({UserAssessmentFormRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<UserAssessmentFormRouteArgs>();
                     std::optional<Json> form;
                     if (args && args->assessmentForm)
                         form = *args->assessmentForm;
                     return assessmentPage("UserAssessmentFormPage.qml", new UserAssessmentFormPageViewModel(services(), form),
                                           RoutedPageUse::none);
                 }});
}

} // namespace movara::assessments

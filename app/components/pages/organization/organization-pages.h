#pragma once

#include <QFuture>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {
class DialogStack;
class PageCatalog;
} // namespace movara

namespace movara::organization {

class AffiliateDashboardPageViewModel;
class CoachingMapPageViewModel;
class CoachingServicesPageViewModel;
class EditOrganizationProductPageViewModel;
class OrganizationEditPageViewModel;
class OrganizationProductsManagementPageViewModel;
class ProductDetailPageViewModel;

/// What the organisation pages are made with; asked for each time a page is made.
struct OrganizationPagesServices {
    std::function<OrganizationEditPageViewModel *()> makeEditPage;
    std::function<OrganizationProductsManagementPageViewModel *()> makeProductsPage;
    /// The editor of the product id (none or "new" for a new product).
    std::function<EditOrganizationProductPageViewModel *(const std::optional<std::string> &productId)> makeProductEditor;
    std::function<CoachingServicesPageViewModel *()> makeServicesPage;
    std::function<CoachingMapPageViewModel *()> makeMapPage;
    /// The catalogue product page of a product key.
    std::function<ProductDetailPageViewModel *(const std::string &productId)> makeProductDetailPage;
    /// The affiliate dashboard of a partner id (empty for a user who is no partner).
    std::function<AffiliateDashboardPageViewModel *(const std::string &partnerId)> makeAffiliateDashboard;
};

/// The organisation's settings, products, services and map pages in the workspace, the product editor, the
/// partner catalogue's product page and the affiliate dashboard.
void addOrganizationPages(PageCatalog &catalog, std::function<OrganizationPagesServices()> services);

/// Shows the assessment form picker over the templates (id, title); the chosen id, none when dismissed.
QFuture<std::optional<std::string>> showAssessmentFormPicker(
    DialogStack &stack, const std::vector<std::pair<std::string, std::optional<std::string>>> &forms,
    const std::optional<std::string> &current);

/// Shows the choice of example content to import: the ticked kinds, or none when cancelled or dismissed.
QFuture<std::optional<std::vector<std::string>>> showExampleDataSelectionDialog(DialogStack &stack);

} // namespace movara::organization

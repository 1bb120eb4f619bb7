#pragma once

#include "components/shared/maps/address-search.view-model.h"

#include <QFuture>
#include <QVariantList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class DialogStack;
class OrganizationProduct;
class PageCatalog;
} // namespace movara

namespace movara::landing {

class OrganizationLandingEditPageViewModel;
struct LandingEditorServices;
struct LandingOrganizationServices;
struct AssessmentFormChoiceServices;
struct LandingProductServices;
struct SectionOption;

/// What the landing page's pages are made with; asked for each time a page is made.
struct LandingPagesServices {
    std::function<OrganizationLandingEditPageViewModel *()> makeListPage;
    /// The services of an editor shown on the route of the name.
    std::function<LandingEditorServices(const std::string &routeName)> editor;
    /// The held organisation, for the editors of its own record.
    std::function<LandingOrganizationServices()> organization;
    /// The assessment forms offered as the call to action, and their picker.
    std::function<AssessmentFormChoiceServices()> forms;
    /// The products of the services editor and their selection dialog.
    std::function<LandingProductServices()> products;
    /// The address search of the location group.
    std::function<AddressSearchServices()> addressSearch;
    /// The emoji sheet: the tapped emoji, none when closed.
    std::function<QFuture<std::optional<std::string>>()> chooseEmoji;
};

/// The section list of the landing page and the editors of its sections.
void addLandingPages(PageCatalog &catalog, std::function<LandingPagesServices()> services);

/// The add sheet over the options; the chosen option's key, none when dismissed.
QFuture<std::optional<std::string>> showAddSectionSheet(DialogStack &stack, const std::vector<SectionOption> &options);
/// The assessment form picker over {"key", "label", "icon", "selected"} rows; the chosen key.
QFuture<std::optional<std::string>> showAssessmentFormPicker(DialogStack &stack, const QVariantList &options);
/// The product selection dialog over the chosen ids; the confirmed ids, none when cancelled or dismissed.
QFuture<std::optional<std::vector<std::string>>> showProductSelectionDialog(
    DialogStack &stack, std::vector<std::string> ids, int maximum,
    std::function<QFuture<std::vector<OrganizationProduct>>()> fetchProducts);
/// The emoji sheet; the tapped emoji, none when dismissed or closed.
QFuture<std::optional<std::string>> showEmojiPickerSheet(DialogStack &stack);

} // namespace movara::landing

import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Organization
import Movara.Testing

TestCase {
    id: testCase
    name: "OrganizationPages"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    OrganizationFixture { id: fixture }

    Component { id: settingsComponent; OrganizationEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: productsComponent; OrganizationProductsManagementPage { anchors.fill: parent; routedPage: null } }
    Component { id: editorComponent; EditOrganizationProductPage { anchors.fill: parent; routedPage: null } }
    Component { id: servicesComponent; CoachingServicesPage { anchors.fill: parent; routedPage: null } }
    Component { id: createComponent; CreateOrganizationPage { anchors.fill: parent } }

    function show(component, model) {
        fixture.clear();
        const shown = createTemporaryObject(component, testCase, { model: model });
        waitForRendering(shown);
        return shown;
    }

    function test_theTeamCardFollowsTheCoachesAndTheImportAsksForKinds() {
        const page = show(settingsComponent, fixture.organizationEditPage());
        verify(findChild(page, "noCoaches").visible);
        fixture.publishCoaches();
        tryCompare(findChild(page, "noCoaches"), "visible", false);
        const owner = findChild(findChild(page, "coachRow0"), "ownerChip");
        verify(owner.visible, "the founder is the owner");
        verify(!findChild(findChild(page, "coachRow1"), "ownerChip").visible);
        verify(!findChild(page, "addMemberButton").enabled);
        mouseClick(findChild(page, "updateExampleDataButton"));
        compare(fixture.done, ["choose data types"]);
    }

    function test_productCardsAndTheEmptyCardOpenTheEditor() {
        const empty = show(productsComponent, fixture.productsPage(0));
        tryCompare(findChild(empty, "noProductsCard"), "visible", true);
        mouseClick(findChild(empty, "createFirstProduct"));
        compare(fixture.done, ["open new"]);
        const full = show(productsComponent, fixture.productsPage(3));
        tryVerify(() => findChild(full, "productItem2") !== null);
        compare(findChild(findChild(full, "productItem0"), "productPrice").text, "EUR 29.99");
        verify(findChild(findChild(full, "productItem1"), "inactiveChip").visible);
        compare(findChild(findChild(full, "productItem2"), "productName").text, "Untitled Product");
        mouseClick(findChild(full, "productItem1"));
        compare(fixture.done, ["open p2"]);
    }

    function test_theEditorWritesWhatIsTypedAndRefusesAnInvalidForm() {
        const page = show(editorComponent, fixture.productEditor());
        compare(findChild(page, "productEditorTitle").text, "New Product");
        verify(!findChild(page, "deleteProductButton").visible);
        mouseClick(findChild(page, "saveProductButton"));
        compare(fixture.done, ["Please fix validation errors before saving"]);
        findChild(page, "productNameField").edited("Gold");
        const price = findChild(page, "productPriceField");
        price.forceActiveFocus();
        keyClick(Qt.Key_1); keyClick(Qt.Key_A); keyClick(Qt.Key_Period); keyClick(Qt.Key_5);
        compare(price.text, "1.5", "only digits and points get through");
        fixture.clear();
        mouseClick(findChild(page, "saveProductButton"));
        compare(fixture.done.length, 1);
        verify(fixture.done[0].indexOf("\"price\":150") > 0, fixture.done[0]);
    }

    function test_servicesShowTheSamplesAndTheFormCreatesOrEdits() {
        const page = show(servicesComponent, fixture.servicesPage());
        compare(findChild(page, "statActive").text, "3");
        compare(findChild(page, "statPublished").text, "3");
        verify(!findChild(page, "serviceCreateForm").visible);
        page.model.showForm();
        verify(findChild(page, "serviceCreateForm").visible);
        waitForRendering(page);
        mouseClick(findChild(page, "closeServiceForm"));
        verify(!findChild(page, "serviceCreateForm").visible);
        compare(findChild(page, "workInProgressTitle"), null);
        compare(findChild(page, "createServiceButton").text, "Create Service");

        // A card's "Edit" opens the form on that service, to be saved in its place.
        page.model.handleServiceAction("edit", 1);
        verify(findChild(page, "serviceCreateForm").visible);
        compare(findChild(page, "createServiceButton").text, "Save Changes");
        waitForRendering(page);
        mouseClick(findChild(page, "closeServiceForm"));
        verify(!findChild(page, "serviceCreateForm").visible);
        compare(findChild(page, "createServiceButton").text, "Create Service");
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set");
        const dir = fixture.screenshotDir;
        const creating = show(createComponent, fixture.createOrganizationPage());
        findChild(creating, "organizationNameField").edited("Yoga Studio 1");
        mouseClick(findChild(creating, "createOrganizationButton"));
        fixture.reportProgress(0.5);
        wait(300);
        grabImage(creating).save(dir + "/organization-creating.png");
        fixture.finishCreation();
        const settings = show(settingsComponent, fixture.organizationEditPage());
        fixture.publishCoaches();
        wait(300);
        grabImage(settings).save(dir + "/organization-settings.png");
        const empty = show(productsComponent, fixture.productsPage(0));
        wait(300);
        grabImage(empty).save(dir + "/organization-products-empty.png");
        const products = show(productsComponent, fixture.productsPage(3));
        wait(300);
        grabImage(products).save(dir + "/organization-products.png");
        for (const width of [700, 1280]) {
            testCase.width = width;
            const editor = show(editorComponent, fixture.productEditor());
            editor.model.setName("Premium Coaching Plan");
            editor.model.setCtaType(0);
            editor.model.setFeatureInput("Weekly calls");
            editor.model.addFeature();
            wait(300);
            grabImage(editor).save(dir + "/organization-product-editor-" + width + ".png");
        }
        testCase.width = 1280;
        const services = show(servicesComponent, fixture.servicesPage());
        wait(300);
        grabImage(services).save(dir + "/organization-services.png");
        services.model.showForm();
        wait(300);
        grabImage(services).save(dir + "/organization-services-form.png");
    }
}

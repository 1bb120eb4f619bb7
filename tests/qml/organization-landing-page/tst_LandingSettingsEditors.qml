import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.OrganizationLandingPage
import Movara.Testing

TestCase {
    id: testCase
    name: "LandingSettingsEditors"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    LandingSettingsFixture { id: fixture }

    Component { id: headerComponent; LandingHeaderEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: contactComponent; LandingContactEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: ctaComponent; LandingCtaEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: servicesComponent; LandingServicesEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: dialogComponent; Rectangle { color: Theme.background00; width: 460; height: 420
            property alias model: dialog.model
            ProductSelectionDialog { id: dialog; x: 16; y: 16; width: 428; model: null } } }

    function init() {
        fixture.reset();
    }

    function show(component, model) {
        fixture.clear();
        const shown = createTemporaryObject(component, testCase, { model: model });
        waitForRendering(shown);
        return shown;
    }

    function fieldOf(page, name) {
        return findChild(findChild(page, name), "textField");
    }

    function test_headerShowsHandlesAndRemovesThePlace() {
        const page = show(headerComponent, fixture.headerEditor());
        compare(fieldOf(page, "headerSocialField_instagram").text, "northside");
        compare(findChild(findChild(page, "headerSocialField_instagram"), "prefixText").text, "instagram.com/");
        compare(findChild(page, "currentAddress").text, "Alexanderplatz 1, 10178 Berlin");
        compare(findChild(page, "assessmentFormTitle").text, "New client intake");
        compare(findChild(page, "assessmentFormCount").text, "5 questions");
        verify(findChild(page, "locationPreview").visible);
        findChild(page, "removeLocation").clicked();
        compare(fixture.storedAddress(), "");
        verify(!findChild(page, "currentAddressBox").visible, "the box goes with the place");
        verify(!findChild(page, "locationPreview").visible, "and so does the preview");

        fieldOf(page, "headerSocialField_instagram").text = "http://evil.example/x";
        compare(findChild(findChild(page, "headerSocialField_instagram"), "errorText").text,
                "Enter a handle or a link to this network");
        compare(fixture.storedInstagram(), "https://www.instagram.com/northside", "a refused link is not written");
        fieldOf(page, "headerSocialField_instagram").text = "northside_gym";
        compare(fixture.storedInstagram(), "https://instagram.com/northside_gym");
        mouseClick(findChild(page, "landingEditorSave"));
        tryVerify(() => fixture.done.length === 4);
        compare(fixture.done, ["save organization", "save page", "Header saved successfully", "close"]);
    }

    function test_contactStoresWholeAddressesAndNeedsAWayToGetInTouch() {
        const page = show(contactComponent, fixture.contactEditor());
        compare(fieldOf(page, "contactInstagramField").text, "https://www.instagram.com/northside");
        fieldOf(page, "contactEmailField").text = "";
        fieldOf(page, "contactPhoneField").text = " ";
        mouseClick(findChild(page, "landingEditorSave"));
        compare(fixture.done, ["Provide at least an email or phone number"]);
    }

    function test_ctaCardOpensThePickerAndRemoves() {
        const page = show(ctaComponent, fixture.ctaEditor());
        mouseClick(findChild(page, "assessmentFormCard"));
        tryVerify(() => fixture.done.length === 1);
        verify(findChild(page, "removeAssessmentForm").visible);
        mouseClick(findChild(page, "removeAssessmentForm"));
        compare(findChild(page, "assessmentFormTitle").text, "No form selected");
        verify(!findChild(page, "removeAssessmentForm").visible);
        compare(fixture.done, ["form picker"]);
    }

    function test_servicesCardsAndDialog() {
        const page = show(servicesComponent, fixture.servicesEditor());
        tryVerify(() => findChild(page, "productCard_p1") !== null);
        verify(findChild(findChild(page, "productCard_p2"), "inactiveBadge").visible);
        compare(findChild(findChild(page, "productCard_p2"), "productName").text, "Untitled Product");
        compare(findChild(findChild(page, "productCard_p1"), "productPrice").text, "EUR 149.00");
        mouseClick(findChild(findChild(page, "productCard_p1"), "removeProduct"));
        verify(findChild(page, "productCard_p1") === null);
        mouseClick(findChild(page, "selectProducts"));
        tryVerify(() => fixture.done.length === 1);
        compare(fixture.done, ["select products"]);

        const dialog = show(dialogComponent, fixture.productDialog());
        compare(findChild(dialog, "productCounter").text, "2/3 selected");
        mouseClick(findChild(dialog, "productRow2"));
        compare(findChild(dialog, "productCounter").text, "3/3 selected");
        mouseClick(findChild(dialog, "confirmProducts"));
        compare(fixture.done, ["confirm"]);
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set");
        const dir = fixture.screenshotDir;
        for (const width of [700, 1280]) {
            testCase.width = width;
            const header = show(headerComponent, fixture.headerEditor());
            wait(300);
            grabImage(header).save(dir + "/landing-header-" + width + ".png");
            findChild(header, "landingEditorBody").contentY = 1000;
            wait(300);
            grabImage(header).save(dir + "/landing-header-lower-" + width + ".png");
        }
        testCase.width = 1280;
        const services = show(servicesComponent, fixture.servicesEditor());
        wait(300);
        grabImage(services).save(dir + "/landing-services.png");
        const dialog = show(dialogComponent, fixture.productDialog());
        wait(300);
        grabImage(dialog).save(dir + "/landing-product-dialog.png");
        const cta = show(ctaComponent, fixture.ctaEditor());
        wait(300);
        grabImage(cta).save(dir + "/landing-cta.png");
        const contact = show(contactComponent, fixture.contactEditor());
        wait(300);
        grabImage(contact).save(dir + "/landing-contact.png");
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.OrganizationLandingPage
import Movara.Testing

TestCase {
    id: testCase
    name: "LandingLocation"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    LandingSettingsFixture { id: fixture }

    Component { id: locationComponent; LandingLocationEditPage { anchors.fill: parent; routedPage: null } }
    Component { id: headerComponent; LandingHeaderEditPage { anchors.fill: parent; routedPage: null } }

    function init() {
        fixture.reset();
        fixture.clear();
    }

    function show(component, model) {
        const shown = createTemporaryObject(component, testCase, { model: model });
        waitForRendering(shown);
        return shown;
    }

    function typeSearch(page, text) {
        const field = findChild(page, "addressSearchField");
        field.forceActiveFocus();
        field.selectAll();
        keySequence(StandardKey.Delete);
        for (const c of text)
            keyClick(c);
    }

    function test_aTypedAddressShowsHitsAndATappedOneBecomesThePlace() {
        fixture.forgetPlace();
        const page = show(locationComponent, fixture.locationEditor());
        verify(!findChild(page, "currentAddressBox").visible);
        verify(!findChild(page, "locationPreview").visible);
        typeSearch(page, "Al");
        wait(50);
        compare(fixture.done, [], "two characters send nothing");
        keyClick("e");
        tryVerify(() => findChild(page, "addressHits").visible);
        // The hits are laid out in the next polish: before it they have no width to click.
        tryVerify(() => findChild(page, "addressHit1").width > 0);
        compare(fixture.done, ["search Ale"]);
        mouseClick(findChild(page, "addressHit1"));
        compare(fixture.storedAddress(), "Alexanderstraße, Mitte, Berlin, 10179, Deutschland");
        compare(findChild(page, "addressSearchField").text, "", "the field is emptied");
        verify(!findChild(page, "addressHits").visible);
        verify(findChild(page, "currentAddressBox").visible);
        verify(findChild(page, "locationPreview").visible);
        verify(findChild(page, "mapMarker_organization") !== null);
        verify(findChild(page, "removeLocation").visible === false, "only the header removes the place");
        mouseClick(findChild(page, "landingEditorSave"));
        tryVerify(() => fixture.done.length === 3);
        compare(fixture.done.slice(1), ["save organization", "Location saved successfully"]);
    }

    function test_theMarkerSitsOnThePlaceInTheMiddleOfThePreview() {
        const page = show(locationComponent, fixture.locationEditor());
        const preview = findChild(page, "locationPreview");
        const marker = findChild(page, "mapMarker_organization");
        fuzzyCompare(marker.x + marker.width / 2, preview.width / 2, 1);
        fuzzyCompare(marker.y + marker.height / 2, preview.height / 2, 1);
        compare(findChild(page, "mapOfflineNote").visible, true);
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set");
        const dir = fixture.screenshotDir;
        const header = show(headerComponent, fixture.headerEditor());
        typeSearch(header, "Alex");
        tryVerify(() => findChild(header, "addressHits").visible);
        const group = findChild(header, "addressSearchField");
        findChild(header, "landingEditorBody").contentY = group.mapToItem(findChild(header, "landingEditorBody").contentItem, 0, 0).y - 120;
        wait(300);
        grabImage(header).save(dir + "/landing-location-hits.png");
        const page = show(locationComponent, fixture.locationEditor());
        wait(300);
        grabImage(page).save(dir + "/landing-location-editor.png");
    }
}

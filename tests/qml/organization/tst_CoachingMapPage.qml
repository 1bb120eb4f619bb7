import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Organization
import Movara.Testing

TestCase {
    id: testCase
    name: "CoachingMapPage"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    LandingSettingsFixture { id: fixture }

    Component { id: mapComponent; CoachingMapPage { anchors.fill: parent; routedPage: null } }

    function init() {
        fixture.reset();
        fixture.clear();
    }

    function show() {
        const shown = createTemporaryObject(mapComponent, testCase, { model: fixture.coachingMap() });
        waitForRendering(shown);
        return shown;
    }

    function test_theMarkersAndTheSelectedCard() {
        const page = show();
        // The twenty samples and the own marker, whatever the switch says.
        verify(!findChild(page, "publicOnMapSwitch").checked);
        compare(findChild(page, "mapMarkers").count, 21);
        const own = findChild(page, "mapMarker_gym");
        verify(own !== null);
        mouseClick(own);
        tryVerify(() => findChild(page, "selectedOrganizationCard").visible);
        compare(findChild(page, "selectedName").text, "Northside Strength");
        verify(findChild(page, "youBadge").visible);
        mouseClick(findChild(page, "closeSelection"));
        verify(!findChild(page, "selectedOrganizationCard").visible);
    }

    function test_theDialogsHitFillsTheFormAndSaveKeepsItWhenItFails() {
        const page = show();
        compare(findChild(page, "setAddressButton").text, "Change Address");
        mouseClick(findChild(page, "setAddressButton"));
        const dialog = findChild(page, "addressSearchDialog");
        tryVerify(() => dialog.opened);
        compare(findChild(dialog, "addressDialogStatus").text, "Type at least 3 characters to search");
        const field = findChild(dialog, "addressDialogField");
        field.forceActiveFocus();
        for (const c of "Alex")
            keyClick(c);
        const hits = findChild(dialog, "addressDialogHits");
        tryVerify(() => hits.visible);
        // A dialog is no item, so its list's rows are found from the list.
        tryVerify(() => findChild(hits, "addressDialogHit0") !== null && findChild(hits, "addressDialogHit0").width > 0);
        mouseClick(findChild(hits, "addressDialogHit0"));
        tryVerify(() => !dialog.visible);
        compare(findChild(page, "mapAddressText").text, "Alexanderplatz, Mitte, Berlin, 10178, Deutschland");
        compare(fixture.storedAddress(), "Alexanderplatz 1, 10178 Berlin", "nothing is stored before Save");

        fixture.setFailSaves(true);
        mouseClick(findChild(page, "saveMapSettings"));
        tryVerify(() => fixture.done.indexOf("error: Failed to save") >= 0);
        compare(findChild(page, "mapAddressText").text, "Alexanderplatz, Mitte, Berlin, 10178, Deutschland");
        verify(findChild(page, "saveMapSettings").enabled);
        fixture.setFailSaves(false);
        mouseClick(findChild(page, "saveMapSettings"));
        tryVerify(() => fixture.done.indexOf("Location settings saved") >= 0);
        compare(fixture.storedAddress(), "Alexanderplatz, Mitte, Berlin, 10178, Deutschland");
    }

    function test_screenshots() {
        if (fixture.screenshotDir.length === 0)
            skip("MOVARA_SCREENSHOT_DIR is not set");
        const dir = fixture.screenshotDir;
        const page = show();
        page.model.zoomOut();
        page.model.zoomOut();
        page.model.zoomOut();
        page.model.zoomOut();
        page.model.zoomOut();
        page.model.selectOrganization("dummy3");
        wait(400);
        grabImage(page).save(dir + "/coaching-map.png");
        page.model.centre();
        page.model.selectMarker("gym");
        wait(400);
        grabImage(page).save(dir + "/coaching-map-own.png");
        testCase.width = 700;
        wait(300);
        grabImage(page).save(dir + "/coaching-map-700.png");
        testCase.width = 1280;
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Movara.Shared
import Movara.Organization
import Movara.Testing

TestCase {
    id: testCase
    name: "CreateOrganization"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    OrganizationFixture { id: fixture }

    Component {
        id: pageComponent
        CreateOrganizationPage { anchors.fill: parent }
    }

    function page() {
        fixture.clear();
        const shown = createTemporaryObject(pageComponent, testCase, { model: fixture.createOrganizationPage() });
        waitForRendering(shown);
        return shown;
    }

    function test_theIdentifierFollowsTheNameAndNothingIsSentWhileInvalid() {
        const shown = page();
        const name = findChild(shown, "organizationNameField");
        const identifier = findChild(shown, "organizationIdentifierField");
        name.edited("Yoga Studio 1");
        compare(identifier.text, "yoga-studio-1");
        identifier.edited("Mine");
        compare(identifier.errorText, "", "nothing is said before the button");
        mouseClick(findChild(shown, "createOrganizationButton"));
        compare(identifier.errorText, "Only lowercase letters, numbers, and dashes allowed");
        compare(fixture.done, []);
        name.edited("Yoga Studio 2");
        compare(identifier.text, "yoga-studio-2", "a name change overwrites the hand edit");
    }

    function test_whileCreatingTheButtonWaitsAndTheBarFollowsTheTask() {
        const shown = page();
        findChild(shown, "organizationNameField").edited("Yoga Studio");
        mouseClick(findChild(shown, "demoContentOption"));
        const button = findChild(shown, "createOrganizationButton");
        mouseClick(button);
        compare(fixture.done, ["create yoga-studio without examples"]);
        verify(!button.enabled);
        const bar = findChild(shown, "creationProgressBar");
        verify(findChild(shown, "creationProgress").visible);
        verify(bar.indeterminate, "no progress yet runs without an end");
        fixture.reportProgress(0.5);
        verify(!bar.indeterminate);
        compare(bar.value, 0.5);
        fixture.finishCreation();
        tryCompare(fixture, "done", ["create yoga-studio without examples", "finish"]);
        verify(button.enabled);
    }

    function test_theExerciseLibraryIsLockedOnAndDrawnOn() {
        const shown = page();
        const option = findChild(shown, "exerciseLibraryOption");
        const toggle = findChild(option, "optionSwitch");
        verify(toggle.checked);
        verify(toggle.enabled, "a locked switch keeps the colours of an on switch, not the greyed ones of an off one");
        verify(findChild(option, "optionLock").visible);
        mouseClick(toggle);
        mouseClick(option);
        verify(toggle.checked, "nothing turns the library off");
        verify(!findChild(findChild(shown, "demoContentOption"), "optionLock").visible);
    }
}

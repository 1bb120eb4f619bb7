import QtQuick
import QtTest
import Movara.EditProfilePage
import Movara.Testing

// The profile editor's wiring: the fields show the converted values, the unit choices reach the model,
// and Save stores the record.
TestCase {
    id: testCase
    name: "EditProfilePage"
    when: windowShown
    visible: true
    width: 700
    height: 1000

    ProfileFixture { id: fixture }

    Component {
        id: pageComponent
        EditProfilePage {
            width: testCase.width
            height: testCase.height
        }
    }

    function fieldText(page, name) {
        return findChild(findChild(page, name), "textField").text
    }

    function cleanup() {
        fixture.clear()
    }

    function test_aKilogramRecordOnAPoundDeviceShowsPounds() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.editProfilePage(80, true) })
        compare(fieldText(page, "weightField"), "176")
        compare(findChild(page, "weightUnitChoice").selectedIndex, 1)
    }

    function test_unitChoicesConvertAndSaveStores() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.editProfilePage(80, false) })
        compare(fieldText(page, "weightField"), "80")
        page.model.chooseWeightUnit(true)
        tryCompare(findChild(findChild(page, "weightField"), "textField"), "text", "176")
        verify(fixture.preference("USE_LBS"))

        page.model.height = "182"
        page.model.chooseHeightUnit(true)
        verify(findChild(page, "heightInchField").visible)
        compare(fieldText(page, "heightField"), "6")
        compare(fieldText(page, "heightInchField"), "0")

        mouseClick(findChild(page, "saveProfileButton"))
        compare(fixture.done, ["save:176", "success:Profile successfully updated!"])
    }

    function test_anInvalidUsernameShowsItsMessage() {
        const page = createTemporaryObject(pageComponent, testCase, { model: fixture.editProfilePage(80, false) })
        page.model.username = "ab"
        mouseClick(findChild(page, "saveProfileButton"))
        compare(findChild(page, "usernameField").errorText, "Username must be at least 3 characters long")
        compare(fixture.done, [])
    }
}

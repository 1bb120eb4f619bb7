import QtQuick
import QtTest
import Movara.Onboarding
import Movara.Testing
import Movara.Texts

// The page of a password reset link in the client editions: the account it resets, the two fields that reach the
// form, and the refusals shown beside them, in English and German.
TestCase {
    id: testCase
    name: "PasswordResetPage"
    when: windowShown
    visible: true
    width: 700
    height: 700

    OnboardingFixture { id: fixture }

    Component {
        id: spyComponent
        SignalSpy { signalName: "cancelled" }
    }
    Component {
        id: pageComponent
        PasswordResetPage { anchors.fill: parent }
    }

    function cleanup() {
        Texts.setLocale("en")
        tryCompare(Texts, "locale", "en")
    }

    function test_theFieldsReachTheFormAndItsRefusalsShow_data() {
        return [
            { tag: "en", heading: "Choose a new password for ann@example.com.", mismatch: "Must match entered password",
              weak: "Password too weak" },
            { tag: "de", heading: "Wähle ein neues Passwort für ann@example.com.", mismatch: "Muss mit dem eingegebenen Passwort übereinstimmen",
              weak: "Passwort zu schwach" }
        ]
    }

    function test_theFieldsReachTheFormAndItsRefusalsShow(data) {
        Texts.setLocale(data.tag)
        tryCompare(Texts, "locale", data.tag)
        const model = fixture.passwordReset()
        const page = createTemporaryObject(pageComponent, testCase, { model: model })
        tryCompare(findChild(page, "resetHeading"), "text", data.heading)

        model.password = "secret1"
        model.confirmation = "secret2"
        // The button stands where the laid-out page puts it only once the page was drawn.
        waitForRendering(page)
        mouseClick(findChild(page, "savePasswordButton"))
        compare(model.confirmationError, data.mismatch)
        model.confirmation = "secret1"
        mouseClick(findChild(page, "savePasswordButton"))
        tryCompare(model, "passwordError", data.weak)
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/password-reset-page-" + data.tag + ".png")
        const cancelled = createTemporaryObject(spyComponent, testCase, { target: model })
        mouseClick(findChild(page, "backButton"))
        compare(cancelled.count, 1)
    }
}

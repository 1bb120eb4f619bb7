import QtQuick
import QtTest
import Movara.Onboarding
import Movara.Testing
import Movara.Texts

// The sign-in by e-mail link in German and French: the field's check in the language, and the notice that the
// link went out, composed around the address as typed and shown as text.
TestCase {
    id: testCase
    name: "EmailLinkLoginFooter"
    when: windowShown
    visible: true
    width: 500
    height: 400
    // The footer shows dark over the start page's photograph.
    Rectangle { anchors.fill: parent; color: "black" }

    OnboardingFixture { id: fixture }

    Component {
        id: footerComponent
        EmailLinkLoginFooter { width: testCase.width }
    }

    function cleanup() {
        Texts.setLocale("en")
        tryCompare(Texts, "locale", "en")
    }

    function test_theNoticeAndTheCheckSpeakTheLanguage_data() {
        return [
            { tag: "de", invalid: "Bitte gib eine gültige E-Mail-Adresse ein",
              sent: "Eine E-Mail wurde an o'hara&co@example.org gesendet. Klicke auf den Link in der E-Mail, um dich anzumelden." },
            { tag: "fr", invalid: "Veuillez entrer une adresse email valide",
              sent: "Un email a été envoyé à o'hara&co@example.org. Cliquez sur le lien dans l'email pour vous connecter." }
        ]
    }

    function test_theNoticeAndTheCheckSpeakTheLanguage(data) {
        Texts.setLocale(data.tag)
        tryCompare(Texts, "locale", data.tag)
        const model = fixture.landing().linkFooter
        const footer = createTemporaryObject(footerComponent, testCase, { model: model })
        // Markup is no address: the field says so and nothing is sent.
        model.enteredEmail = "<b>x</b>@example.org"
        model.send()
        compare(model.emailError, data.invalid)
        verify(!model.showsSentNotice)
        verify(findChild(footer, "linkEmailField").visible)

        model.enteredEmail = "o'hara&co@example.org"
        model.send()
        const notice = findChild(footer, "linkSentNotice")
        tryCompare(notice, "visible", true)
        compare(notice.text, data.sent)
        compare(notice.textFormat, Text.PlainText)
        verify(!findChild(footer, "linkEmailField").visible)
    }

    function test_theFooterBeforeAndAfterSending() {
        const model = fixture.landing().linkFooter
        const footer = createTemporaryObject(footerComponent, testCase, { model: model })
        compare(findChild(footer, "linkEmailField").hintText, "Your VARESCO Email Address")
        verify(findChild(footer, "footerTermsLine").text.indexOf("By continuing you agree to the ") === 0)
        verify(!findChild(footer, "termsBox").visible)
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/email-link-footer-before.png")
        model.enteredEmail = "ann@example.com"
        mouseClick(findChild(footer, "sendLoginLinkButton"))
        tryCompare(findChild(footer, "linkSentInfo"), "visible", true)
        verify(!findChild(footer, "linkRequestForm").visible)
        if (fixture.screenshotDir.length > 0)
            grabImage(testCase).save(fixture.screenshotDir + "/email-link-footer-after.png")
        mouseClick(findChild(footer, "resendLoginLinkButton"))
        tryCompare(findChild(footer, "linkRequestForm"), "visible", true)
        compare(findChild(footer, "linkEmailField").text, "")
    }
}

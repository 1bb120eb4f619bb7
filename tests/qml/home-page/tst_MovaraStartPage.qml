import QtQuick
import QtTest
import Movara.HomePage
import Movara.Testing

// The start page without organisation: the invitations waiting for an answer, the two choices and the sign-out
// that ends on the landing page.
TestCase {
    id: testCase
    name: "MovaraStartPage"
    when: windowShown
    visible: true
    width: 800
    height: 700

    HomeFixture { id: fixture }

    Component {
        id: startView
        MovaraStartPage {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_anInvitationIsAnsweredFromItsCard_data() {
        return [{ tag: "accepted", fails: false, answer: "acceptInvitation", done: "accept gym_lea", error: "" },
                { tag: "accept failed", fails: true, answer: "acceptInvitation", done: "accept gym_lea",
                  error: "The invitation could not be accepted. Try again." },
                { tag: "declined", fails: false, answer: "declineInvitation", done: "decline gym_lea", error: "" }]
    }

    function test_anInvitationIsAnsweredFromItsCard(data) {
        fixture.clear()
        const page = createTemporaryObject(startView, testCase, { model: fixture.startPageWithInvitation(data.fails) })
        const card = findChild(page, "invitation0")
        verify(card)
        compare(findChild(card, "invitationTitle").text, "Gym")
        mouseClick(findChild(card, data.answer))
        compare(fixture.done, [data.done])
        tryCompare(findChild(page, "invitationError"), "text", data.error)
        compare(findChild(page, "invitationError").visible, data.error !== "")
        verify(findChild(card, "acceptInvitation").enabled, "the card takes another answer once this one settled")
    }

    function test_choicesAndSignOut() {
        fixture.clear()
        const page = createTemporaryObject(startView, testCase, { model: fixture.startPage() })
        mouseClick(findChild(page, "createOrganizationAction"))
        mouseClick(findChild(page, "joinOrganizationAction"))
        compare(fixture.done, ["create organization",
                               "join: Ask your coach to invite you with the e-mail address of this account. "
                               + "The invitation then shows on this page, where you accept it."])
        fixture.clear()
        mouseClick(findChild(page, "signOutButton"))
        // The landing page comes only once the sign-out is over.
        compare(fixture.done, ["logout"])
        tryCompare(fixture, "done", ["logout", "landing"])
    }

    // Joining is answering a coach's invitation: with one waiting, the way in is its card.
    function test_joiningLeadsToTheInvitation() {
        fixture.clear()
        const page = createTemporaryObject(startView, testCase, { model: fixture.startPageWithInvitation(false) })
        mouseClick(findChild(page, "joinOrganizationAction"))
        compare(fixture.done, ["join: Accept the invitation shown on this page to join its organization."])
    }
}

import QtQuick
import QtTest
import QtQuick.Controls
import Movara.SupportPage
import Movara.Testing

// The ticket list's reply wiring: an anonymous ticket's action is disabled, a blank reply keeps the dialog
// open, and Send hands the reply with both ticks to the list; answered tickets open their thread.
TestCase {
    id: testCase
    name: "SupportReplyDialog"
    when: windowShown
    visible: true
    width: 800
    height: 900

    AdminFixture { id: fixture }

    Component {
        id: listComponent
        SupportTicketList { width: testCase.width }
    }

    function cleanup() {
        fixture.clear()
    }

    function ticket(list, row) {
        const tickets = findChild(list, "tickets")
        tryVerify(() => tickets.count === 3)
        return tickets.itemAt(row)
    }

    function test_anonymousTicketsCannotBeAnsweredInTheApp() {
        const list = createTemporaryObject(listComponent, testCase, { model: fixture.ticketList() })
        const action = findChild(ticket(list, 1), "replyAction")
        verify(!action.enabled)
        compare(action.hint, "Anonymous user \u2014 reply by email")
        compare(findChild(ticket(list, 2), "replyAction").text, "Open thread")
    }

    function test_sendHandsTheReplyAndTheTicksToTheList() {
        const list = createTemporaryObject(listComponent, testCase, { model: fixture.ticketList() })
        const action = findChild(ticket(list, 0), "replyAction")
        compare(action.text, "Reply in app")
        mouseClick(action)
        const dialog = findChild(list, "replyDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Reply to ann@example.org")
        const field = findChild(dialog.contentItem, "replyField")
        verify(field.activeFocus, "the reply field has the focus")
        const send = findChild(dialog.footer, "replySend")
        mouseClick(send)
        verify(dialog.opened, "a blank reply keeps the dialog open")
        compare(fixture.done.length, 0)
        field.text = "Please update the app"
        mouseClick(findChild(dialog.contentItem, "sendEmailCopy"))
        mouseClick(send)
        tryCompare(dialog, "opened", false)
        compare(fixture.done, ["reply:Hi, thanks for reaching out regarding your support request\n\nPlease update the app",
                               "email:Please update the app", "snackbar:Reply sent & emailed"])
    }

    function test_theDialogStandsOnASurfaceOfItsOwn() {
        const list = createTemporaryObject(listComponent, testCase, { model: fixture.ticketList() })
        const dialog = findChild(list, "replyDialog")
        mouseClick(findChild(ticket(list, 0), "replyAction"))
        tryCompare(dialog, "opened", true)
        // Beside the greeting's tick, where nothing but the dialog's surface lies.
        const greeting = findChild(dialog.contentItem, "addGreeting")
        const overlay = testCase.Overlay.overlay
        const spot = dialog.contentItem.mapToItem(overlay, dialog.contentItem.width - 4, greeting.y + greeting.height / 2)
        const image = grabImage(overlay)
        verify(Qt.colorEqual(image.pixel(spot.x, spot.y), dialog.background.color),
               "the surface is drawn: " + image.pixel(spot.x, spot.y) + " instead of " + dialog.background.color)
    }

    function test_eachOpeningStartsWithTheGreetingAndNoCopy() {
        const list = createTemporaryObject(listComponent, testCase, { model: fixture.ticketList() })
        const dialog = findChild(list, "replyDialog")
        mouseClick(findChild(ticket(list, 0), "replyAction"))
        tryCompare(dialog, "opened", true)
        findChild(dialog.contentItem, "addGreeting").checked = false
        findChild(dialog.contentItem, "sendEmailCopy").checked = true
        mouseClick(findChild(dialog.footer, "replyCancel"))
        tryCompare(dialog, "visible", false)
        mouseClick(findChild(ticket(list, 0), "replyAction"))
        tryCompare(dialog, "opened", true)
        verify(findChild(dialog.contentItem, "addGreeting").checked)
        verify(!findChild(dialog.contentItem, "sendEmailCopy").checked)
        compare(fixture.done.length, 0, "Cancel sends nothing")
    }

    function test_attachmentsShowAsPicturesAndNamedChips() {
        const list = createTemporaryObject(listComponent, testCase, { model: fixture.ticketList() })
        const first = ticket(list, 0)
        verify(findChild(findChild(first, "attachment0"), "attachmentPicture").visible)
        compare(findChild(findChild(first, "attachment1"), "attachmentName").text, "log file.pdf")
        compare(findChild(findChild(first, "attachment2"), "attachmentName").text, "attachment")
        mouseClick(findChild(findChild(first, "attachment1"), "attachmentChip"))
        compare(fixture.done, ["launch:http://media/cdn/user-uploads/ann/log%20file.pdf"])
    }
}

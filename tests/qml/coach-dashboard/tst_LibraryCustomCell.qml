import QtQuick
import QtTest
import Movara.Shared
import Movara.CoachDashboard

TestCase {
    id: testCase
    name: "LibraryCustomCell"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: cellComponent
        LibraryCustomCell { width: 300 }
    }

    function shown(cell, name) {
        const item = findChild(cell, name)
        return item !== null && item.visible
    }

    // Each kind shows its own parts and makes none of the others': a narrow table has one in every row.
    function test_eachKindShowsItsOwnParts_data() {
        return [
            { tag: "a name over a line of text", cell: { custom: "compactName", name: "Squat", text: "Public · 1 Jan" },
              parts: ["compactNameText", "compactLineText"], absent: ["availabilityAvatars", "clientName"] },
            { tag: "a name over avatars and a time", cell: { custom: "compactName", name: "Squat", text: "1 Jan",
                                                             userIds: ["u1", "u2"], size: 20, step: 14 },
              parts: ["compactNameText", "availabilityAvatars", "compactLineText"], absent: ["clientName"] },
            { tag: "a name over avatars alone", cell: { custom: "compactName", name: "Squat", text: "", userIds: ["u1"] },
              parts: ["compactNameText", "availabilityAvatars"], absent: ["compactLineText", "clientName"] },
            { tag: "the avatars of a wide cell", cell: { custom: "avatars", userIds: ["u1"], size: 24, step: 16 },
              parts: ["availabilityAvatars"], absent: ["compactNameText", "compactLineText", "clientName"] },
            { tag: "a program's owner", cell: { custom: "client", text: "Anna Berg", avatar: "" },
              parts: ["clientName"], absent: ["compactNameText", "compactLineText", "availabilityAvatars"] },
        ]
    }
    function test_eachKindShowsItsOwnParts(data) {
        const cell = createTemporaryObject(cellComponent, testCase, { cellData: data.cell })
        for (const name of data.parts)
            verify(shown(cell, name), name + " shows")
        for (const name of data.absent)
            verify(!shown(cell, name), name + " does not show")
        if (data.cell.userIds === undefined)
            compare(findChild(cell, "availabilityAvatars"), null, "no avatars are made for a cell without users")
        if (data.cell.custom !== "client")
            compare(findChild(cell, "clientName"), null, "the owner's name is made for a client cell alone")
    }

    // The line reads avatars first, then the text; the name stands 4 pixels over it.
    function test_theCompactLineKeepsItsOrderAndPlace() {
        const cell = createTemporaryObject(cellComponent, testCase, {
            cellData: { custom: "compactName", name: "Squat", text: "1 Jan", userIds: ["u1", "u2"], size: 20, step: 14 } })
        const name = findChild(cell, "compactNameText")
        const avatars = findChild(cell, "availabilityAvatars")
        const line = findChild(cell, "compactLineText")
        const avatarsAt = avatars.mapToItem(cell, 0, 0)
        const lineAt = line.mapToItem(cell, 0, 0)
        compare(avatarsAt.x, 0)
        verify(lineAt.x >= avatarsAt.x + avatars.width, "the text follows the avatars")
        const lineTop = Math.min(avatarsAt.y, lineAt.y)
        compare(lineTop, name.height + 4)
        compare(cell.implicitHeight, name.height + 4 + Math.max(avatars.height, line.height))
    }

    // A cell handed another kind's value shows the new kind's parts, as a recycled row does.
    function test_aNewValueOfAnotherKindSwapsTheParts() {
        const cell = createTemporaryObject(cellComponent, testCase, {
            cellData: { custom: "avatars", userIds: ["u1"], size: 24, step: 16 } })
        verify(shown(cell, "availabilityAvatars"))
        cell.cellData = { custom: "client", text: "Anna Berg", avatar: "" }
        verify(shown(cell, "clientName"))
        verify(!shown(cell, "availabilityAvatars"))
        tryVerify(() => findChild(cell, "availabilityAvatars") === null, 1000, "the avatars go")
        compare(cell.implicitHeight, findChild(cell, "clientName").parent.height)
        cell.cellData = { custom: "compactName", name: "Squat", text: "Public" }
        tryVerify(() => findChild(cell, "clientName") === null, 1000, "the owner's row goes")
        verify(shown(cell, "compactLineText"))
    }
}

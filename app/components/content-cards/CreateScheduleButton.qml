import QtQuick
import Movara.Texts
import Movara.ContentCards

// The button that creates a program, for a client when one is given: named first in its dialog, then
// opened for editing. A caller with its own action turns `createsProgram` off and handles `tapped`.
CreateContentButton {
    id: root
    property string userId: ""
    property bool createsProgram: true

    title: root.userId.length > 0 ? Texts.app.contentPage.createProgramForClient : Texts.app.contentPage.createSchedule
    onTapped: if (root.createsProgram) ContentLinks.createProgram(root.userId)
}

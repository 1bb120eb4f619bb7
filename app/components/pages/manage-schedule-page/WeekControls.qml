import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// The buttons under a phase's days that remove a week, add one and copy the last one; the caller says which
// it offers.
Row {
    id: root
    property bool showRemove: false
    property bool showCopy: false

    signal removeWeek()
    signal addWeek()
    signal copyLastWeek()

    spacing: Theme.spacing.s

    TonalPillButton {
        objectName: "removeWeek"
        visible: root.showRemove
        icon: "remove"
        text: Texts.program.removeWeek
        tint: Theme.error
        foreground: Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, 0.5)
        onClicked: root.removeWeek()
    }
    Row {
        spacing: 2
        TonalPillButton {
            objectName: "addWeek"
            icon: "add"
            text: Texts.program.addWeek
            roundRight: !root.showCopy
            onClicked: root.addWeek()
        }
        TonalPillButton {
            objectName: "copyLastWeek"
            visible: root.showCopy
            icon: "content_copy"
            roundLeft: false
            onClicked: root.copyLastWeek()
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// A workout of the standalone generator: whether it is in the library, and the action that changes it.
MyCard {
    id: root
    required property RoutinePageViewModel model
    x: Theme.spacing.l
    width: parent ? parent.width - 2 * Theme.spacing.l : implicitWidth
    height: visible ? row.implicitHeight + 2 * Theme.spacing.m : 0

    Row {
        id: row
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: root.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.s
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "check_circle"; color: Theme.success }
        Label {
            objectName: "libraryText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - libraryAction.width - 40
            text: root.model.libraryText
            color: Theme.text
            elide: Text.ElideRight
        }
        Button {
            id: libraryAction
            objectName: "libraryAction"
            flat: true
            text: root.model.libraryActionText
            icon.source: ""
            onClicked: root.model.toggleLibrary()
        }
    }
}

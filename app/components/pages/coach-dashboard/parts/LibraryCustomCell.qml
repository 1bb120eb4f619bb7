import QtQuick
import Movara.Shared
import Movara.ContentCards

// The library cells that are more than a text, by their "custom" kind: "avatars" (the users a private
// item is assigned to), "compactName" (a name over the compact availability line of narrow screens) and
// "client" (a program owner's picture and name).
Item {
    id: root
    property var cellData: ({})
    readonly property string kind: root.cellData && root.cellData.custom ? root.cellData.custom : ""

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 4

        Text {
            objectName: "compactNameText"
            visible: root.kind === "compactName"
            width: parent.width
            text: root.cellData.name ?? ""
            elide: Text.ElideRight
            font: Theme.titleMedium.font
            color: Theme.text
        }
        Row {
            visible: root.kind === "avatars" || root.kind === "compactName"
            spacing: Theme.spacing.s
            opacity: root.kind === "compactName" ? 0.7 : 1
            AssignedUsersAvatars {
                objectName: "availabilityAvatars"
                anchors.verticalCenter: parent.verticalCenter
                userIds: root.cellData.userIds ?? []
                size: root.cellData.size ?? 24
                spacing: root.cellData.step ?? 16
                showDialogOnTap: true
            }
            Text {
                objectName: "compactLineText"
                visible: root.kind === "compactName" && text.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.cellData.text ?? ""
                font: Theme.bodySmall.font
                color: Theme.text
            }
        }
        Row {
            visible: root.kind === "client"
            spacing: Theme.spacing.s
            RoundedImage {
                width: 24
                height: 24
                radius: 12
                source: root.kind === "client" ? (root.cellData.avatar ?? "") : ""
            }
            Text {
                objectName: "clientName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, root.width - 32)
                text: root.cellData.text ?? ""
                elide: Text.ElideRight
                font: Theme.bodyMedium.font
                color: Theme.text
            }
        }
    }
}

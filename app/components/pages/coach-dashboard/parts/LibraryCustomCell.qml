import QtQuick
import Movara.Shared
import Movara.ContentCards

// The library cells that are more than a text, by their "custom" kind: "avatars" (the users a private
// item is assigned to), "compactName" (a name over the compact availability line of narrow screens) and
// "client" (a program owner's picture and name). A narrow table shows one in every row, and most rows are
// a name and a line of text: the avatars are made only for a cell with users, and the owner's picture and
// name only for a "client" cell.
Item {
    id: root
    property var cellData: ({})
    readonly property string kind: root.cellData && root.cellData.custom ? root.cellData.custom : ""
    readonly property bool listsUsers: (root.kind === "avatars" || root.kind === "compactName")
                                       && !!root.cellData.userIds && root.cellData.userIds.length > 0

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
            // Holds the avatars' place in the row, before the text, however late they are made; they show
            // whenever there are users (their own visibility follows this item's, so it cannot be read here).
            Item {
                readonly property Item avatars: avatarsPart.item
                anchors.verticalCenter: parent.verticalCenter
                visible: root.listsUsers
                width: avatars ? avatars.width : 0
                height: avatars ? avatars.height : 0
                ListRowPart {
                    id: avatarsPart
                    active: root.listsUsers
                    component: avatarsComponent
                }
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
        // The last of the column: it is the only part a "client" cell shows.
        ListRowPart {
            active: root.kind === "client"
            component: clientComponent
        }
    }

    Component {
        id: avatarsComponent
        AssignedUsersAvatars {
            objectName: "availabilityAvatars"
            userIds: root.cellData.userIds ?? []
            size: root.cellData.size ?? 24
            spacing: root.cellData.step ?? 16
            showDialogOnTap: true
        }
    }
    Component {
        id: clientComponent
        Row {
            spacing: Theme.spacing.s
            RoundedImage {
                width: 24
                height: 24
                radius: 12
                source: root.cellData.avatar ?? ""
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

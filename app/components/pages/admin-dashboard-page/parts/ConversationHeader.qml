import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AdminDashboardPage

// The summary card of a logged conversation: assistant, model, user, organisation, id and figures.
Item {
    id: root
    required property AdminAiConversationDetailViewModel model
    implicitHeight: card.implicitHeight + Theme.spacing.m

    MyCard {
        id: card
        width: root.width
        implicitHeight: column.implicitHeight + 2 * Theme.spacing.l
        Column {
            id: column
            x: Theme.spacing.l
            y: Theme.spacing.l
            width: parent.width - 2 * Theme.spacing.l
            spacing: Theme.spacing.xs
            Text { objectName: "headerTitle"; text: root.model.assistantName; font: Theme.titleMedium.font; color: Theme.text }
            Text { visible: text.length > 0; text: root.model.providerLine; color: Theme.textAlpha; font: Theme.bodyMedium.font }
            Row {
                visible: root.model.hasUser
                spacing: Theme.spacing.s
                RoundedImage { width: 24; height: 24; radius: 12; source: root.model.userAvatarUrl; placeholderIcon: "person" }
                Text {
                    objectName: "headerUser"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, column.width - 32)
                    elide: Text.ElideRight
                    text: root.model.userIdentity
                    color: Theme.text
                    font: Theme.bodyMedium.font
                }
            }
            Text { visible: text.length > 0; text: root.model.organizationLine; color: Theme.textAlpha; font: Theme.bodyMedium.font }
            Row {
                objectName: "copyId"
                spacing: Theme.spacing.xs
                TextEdit {
                    objectName: "headerId"
                    readOnly: true
                    selectByMouse: true
                    text: root.model.idLine
                    color: Theme.textAlpha
                    font.family: "monospace"
                    font.pixelSize: 13
                    // The text takes the press for its selection, which the row's handler then never sees: a
                    // tap on it copies too, a drag still selects.
                    TapHandler { onTapped: root.model.copyId() }
                }
                MaterialIcon { objectName: "copyIdIcon"; name: "content_copy"; size: 16; color: Theme.textAlpha }
                TapHandler { onTapped: root.model.copyId() }
            }
            Flow {
                width: column.width
                spacing: Theme.spacing.m
                Repeater {
                    model: root.model.meta
                    delegate: Text {
                        required property string modelData
                        text: modelData
                        color: Theme.text
                        font: Theme.bodySmall.font
                    }
                }
            }
        }
    }
}

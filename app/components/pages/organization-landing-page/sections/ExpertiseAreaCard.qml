import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One area of expertise: name, description and an optional emoji icon picked from the sheet.
MyCard {
    id: root
    required property int index
    required property var item
    required property string heading
    required property LandingExpertiseEditPageViewModel editor
    readonly property var texts: Texts.organization.landingEditor.items

    objectName: "expertiseCard" + root.index
    Layout.fillWidth: true
    Layout.bottomMargin: 8
    color: Theme.background05

    ColumnLayout {
        width: parent.width
        spacing: 12
        ItemCardHeading {
            Layout.margins: Theme.spacing.m
            Layout.bottomMargin: 0
            text: root.heading
            onDeleteClicked: root.editor.removeItem(root.index)
        }
        MyTextFormFieldWithLabel {
            objectName: "nameField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.nameLabel
            hintText: root.texts.areaNameHint
            text: root.item.name
            onEdited: (text) => root.editor.setField(root.index, "name", text)
        }
        MyTextFormFieldWithLabel {
            objectName: "descriptionField"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.m
            Layout.rightMargin: Theme.spacing.m
            label: root.texts.descriptionLabel
            hintText: root.texts.descriptionHint
            minLines: 3
            maxLines: 3
            text: root.item.description
            onEdited: (text) => root.editor.setField(root.index, "description", text)
        }
        Text {
            Layout.leftMargin: Theme.spacing.m
            text: root.texts.iconLabel
            font: Theme.labelMedium.font
            color: Theme.text
        }
        RowLayout {
            Layout.margins: Theme.spacing.m
            Layout.topMargin: 0
            spacing: 12
            Rectangle {
                objectName: "iconBox"
                width: 56; height: 56
                radius: 12
                color: Theme.background10
                border.width: 1
                border.color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.2)
                Text {
                    objectName: "iconEmoji"
                    anchors.centerIn: parent
                    visible: root.item.hasIcon
                    text: root.item.icon
                    font.pixelSize: 28
                    font.family: "Noto Color Emoji"
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: !root.item.hasIcon
                    name: "add_reaction"
                    size: 28
                    color: Theme.textAlpha
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.editor.pickEmoji(root.index)
                }
            }
            Button {
                objectName: "removeIconButton"
                visible: root.item.hasIcon
                flat: true
                text: root.texts.removeIcon
                onClicked: root.editor.removeIcon(root.index)
            }
            Text {
                visible: !root.item.hasIcon
                text: root.texts.iconHint
                font: Theme.bodySmall.font
                color: Theme.textAlpha
            }
        }
    }
}

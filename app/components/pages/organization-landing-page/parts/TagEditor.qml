import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The organisation's tags as chips with a delete button each, and a field that adds what is typed.
ColumnLayout {
    id: root
    property var tags: []
    // Answers true when the field is to be cleared.
    property var addTag: function (text) { return false }
    // Answers whether the typed text would make a tag.
    property var canAddTag: function (text) { return false }
    readonly property var texts: Texts.organization.landingEditor.basicInfo

    signal removeClicked(string tag)

    spacing: Theme.spacing.s

    Text {
        text: root.texts.tagsLabel
        font: Theme.titleSmall.font
        color: Theme.text
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spacing.s
        visible: root.tags.length > 0
        Repeater {
            model: root.tags
            delegate: Rectangle {
                required property string modelData
                required property int index
                objectName: "tagChip" + index
                width: chipRow.implicitWidth + Theme.spacing.m
                height: 32
                radius: 16
                color: Theme.background10
                Row {
                    id: chipRow
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.spacing.s
                    spacing: 4
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        font: Theme.bodyMedium.font
                        color: Theme.text
                    }
                    MaterialIcon {
                        objectName: "removeTag"
                        anchors.verticalCenter: parent.verticalCenter
                        name: "cancel"
                        size: 18
                        color: Theme.textAlpha
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.removeClicked(modelData)
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        MyTextFormFieldWithLabel {
            id: tagField
            objectName: "tagField"
            Layout.fillWidth: true
            showLabel: false
            hintText: root.texts.tagHint
            Keys.onReturnPressed: add()
            Keys.onEnterPressed: add()
            function add() {
                if (root.addTag(tagField.field.text))
                    tagField.field.clear()
            }
        }
        ToolButton {
            objectName: "addTag"
            enabled: root.canAddTag(tagField.field.text)
            ToolTip.visible: hovered
            ToolTip.text: root.texts.addTag
            contentItem: MaterialIcon { name: "add"; size: 22; color: Theme.primaryAccent }
            onClicked: tagField.add()
        }
    }
}

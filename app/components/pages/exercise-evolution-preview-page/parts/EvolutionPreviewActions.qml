import QtQuick
import QtQuick.Layouts
import Movara.Shared

// The bottom area: the explanation above the buttons of the page's one form (reverse, ready or override).
Rectangle {
    id: root
    required property var look
    property bool busy: false

    signal skip()
    signal execute()

    objectName: "evolutionAction"
    color: Theme.background10
    implicitHeight: content.implicitHeight + 2 * Theme.spacing.l

    Rectangle { width: root.width; height: 2; color: Theme.background05 }

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.l }
        spacing: Theme.spacing.m
        Text {
            objectName: "actionExplanation"
            Layout.fillWidth: true
            text: root.look.explanation
            font: Theme.bodyMedium.font
            color: Theme.textAlpha
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            KitFilledButton {
                objectName: "skipForNow"
                visible: root.look.showsSkip
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tonal: true
                enabled: !root.busy
                text: root.look.skipLabel
                onClicked: root.skip()
            }
            KitFilledButton {
                objectName: "executeEvolution"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                accent: root.look.executeIsOverride ? Theme.error : Theme.primaryAccent
                enabled: !root.busy
                text: root.look.executeLabel
                onClicked: root.execute()
            }
        }
    }
}

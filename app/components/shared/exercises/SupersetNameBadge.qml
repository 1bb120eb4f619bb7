import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// A superset group's name in a full-width pill; tapping it explains what a superset is.
Rectangle {
    id: root
    property string name: ""

    implicitHeight: help.implicitHeight + 8
    radius: height / 2
    color: Theme.background10

    HelpItem {
        id: help
        objectName: "supersetHelp"
        anchors.centerIn: parent
        width: root.width - 16
        alignment: Qt.AlignHCenter
        helpTitle: root.name
        helpText: Texts.editRoutine.exerciseEditors.supersetHelp
        Text {
            objectName: "helpLabel"
            text: root.name
            font: Theme.labelMedium.font
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.5)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}

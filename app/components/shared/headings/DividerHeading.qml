import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A section label set into a horizontal rule; with both a help title and text the label opens them.
Item {
    id: root
    required property string text
    property real leftPadding: Theme.spacing.l
    property real rightPadding: Theme.spacing.l
    property real topPadding: Theme.spacing.s
    property real bottomPadding: Theme.spacing.s
    property color color: Theme.textAlpha
    property font font: Qt.font({ family: Theme.bodyMedium.font.family, pixelSize: Theme.sizes.dividerLabel })
    property color textColor: root.color
    property string helpTitle
    property string helpText
    property real thickness: Theme.shapes.rule
    property bool centered: false

    readonly property bool hasHelp: root.helpTitle.length > 0 && root.helpText.length > 0

    implicitWidth: row.implicitWidth + root.leftPadding + root.rightPadding
    implicitHeight: row.implicitHeight + root.topPadding + root.bottomPadding

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        spacing: Theme.spacing.l

        Rectangle {
            objectName: "leadingRule"
            Layout.preferredWidth: root.centered ? -1 : Theme.spacing.l
            Layout.fillWidth: root.centered
            implicitHeight: root.thickness
            color: root.color
        }
        // Made only for a label with help: most dividers have none, and the help row costs more than the rest.
        Loader {
            objectName: "dividerHelp"
            active: root.hasHelp
            visible: active
            sourceComponent: HelpItem {
                helpTitle: root.helpTitle
                helpText: root.helpText
                Text {
                    text: root.text
                    font: root.font
                    color: root.textColor
                }
            }
        }
        Text {
            objectName: "dividerLabel"
            visible: !root.hasHelp
            text: root.text
            font: root.font
            color: root.textColor
        }
        Rectangle {
            objectName: "trailingRule"
            Layout.fillWidth: true
            implicitHeight: root.thickness
            color: root.color
        }
    }
}

import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// An explanation of the Holmgard questionnaire that a tap anywhere moves past: the accent emblem, the main
// text, then a line or the display-only goal chips.
InfoPage {
    id: root
    property string mainText
    property string secondText
    property var chips: []

    objectName: "holmgardInfoPage"

    Item { width: 1; height: 20 }
    Rectangle {
        objectName: "holmgardEmblem"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        radius: 50
        color: Theme.primaryAccent
    }
    Item { width: 1; height: 24 }
    Label {
        objectName: "holmgardMainText"
        width: parent.width
        text: root.mainText
        font.family: Theme.titleLarge.font.family
        font.pointSize: 18
        font.weight: Theme.titleLarge.font.weight
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 24 }
    Label {
        objectName: "holmgardSecondText"
        width: parent.width
        visible: root.secondText.length > 0
        text: root.secondText
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Column {
        objectName: "holmgardChips"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing.s
        Repeater {
            model: root.chips
            delegate: Rectangle {
                id: chip
                required property string modelData
                anchors.horizontalCenter: parent.horizontalCenter
                width: chipRow.implicitWidth + 2 * Theme.spacing.m
                height: chipRow.implicitHeight + Theme.spacing.s
                radius: height / 2
                color: Theme.primaryAccent
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: Theme.spacing.xs
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "check"
                        size: 20
                        color: Theme.colorForBackground(Theme.primaryAccent)
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData
                        font.family: Theme.bodyMedium.font.family
                        font.pointSize: 18
                        color: Theme.colorForBackground(Theme.primaryAccent)
                    }
                }
            }
        }
    }
}

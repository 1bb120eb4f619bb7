import QtQuick
import QtQuick.Layouts
import Movara.Shared

// An exercise's name line: the main name shrinking to fit, and below it the second name and the badge
// (not included, or a challenge or EMOM label that opens its help text). The two lines are stacked by hand:
// lists make a title in every row, and a column layout costs more than the one line most titles have.
Item {
    id: root
    required property var exercise
    property bool onDark: false
    property bool large: false
    property bool dense: false
    property bool compact: false

    readonly property var look: ExerciseViews.title(root.exercise)
    readonly property color textColor: root.onDark ? Theme.darkText : Theme.text
    readonly property color textAlphaColor: root.onDark ? Theme.darkTextAlpha : Theme.textAlpha

    implicitWidth: Math.max(mainName.implicitWidth, secondLine.active ? secondLine.implicitWidth : 0)
    implicitHeight: mainName.implicitHeight + (secondLine.active ? secondLine.implicitHeight : 0)

    Text {
        id: mainName
        objectName: "exerciseName"
        width: root.width
        text: root.look.name
        maximumLineCount: 1
        elide: root.look.twoLines ? Text.ElideNone : Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.family: Theme.titleMedium.font.family
        font.weight: Font.Bold
        font.pixelSize: ExerciseViews.titleFontSize(root.look.twoLines, root.compact, root.large)
        color: root.textColor
    }

    // The second name and the badge are made only for a title that shows them: most exercises have one line.
    Loader {
        id: secondLine
        y: mainName.height
        width: root.width
        active: root.look.twoLines
        visible: active
        sourceComponent: RowLayout {
            objectName: "secondLine"
            spacing: 0

            Text {
                objectName: "secondName"
                visible: root.look.secondName !== ""
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                text: root.look.secondName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: (root.dense ? Theme.bodySmall : Theme.bodyMedium).font.family
                font.pixelSize: (root.dense ? Theme.bodySmall : Theme.bodyMedium).font.pixelSize
                font.weight: Font.Bold
                color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.5)
            }
            Rectangle {
                visible: root.look.secondName !== "" && root.look.badgeKind !== ""
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                width: 1
                height: 12
                color: root.textAlphaColor
            }
            Text {
                objectName: "badgeText"
                visible: root.look.badgeKind === "text"
                text: root.look.badgeLabel
                font: Theme.bodySmall.font
                color: root.textAlphaColor
            }
            HelpItem {
                objectName: "badgeHelp"
                visible: root.look.badgeKind === "help"
                helpTitle: root.look.helpTitle
                helpText: root.look.helpText
                indicatorColor: root.textAlphaColor
                Text {
                    objectName: "helpLabel"
                    text: root.look.badgeLabel
                    font: Theme.bodySmall.font
                    color: root.textAlphaColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Item { visible: root.look.secondName === ""; Layout.fillWidth: true }
        }
    }
}

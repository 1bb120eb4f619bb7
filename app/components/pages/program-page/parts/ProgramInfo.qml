import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ProgramPage

// The program's name, its description and "Start Program", on a band under the picture.
Column {
    id: root
    required property ProgramPageViewModel model
    required property bool wide

    Rectangle {
        width: root.width
        height: band.implicitHeight + 2 * Theme.spacing.m
        color: Qt.alpha(Theme.background10, 0.5)
        Column {
            id: band
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.s
            Text {
                objectName: "programPageName"
                width: parent.width
                text: root.model.name
                font.pixelSize: 24
                font.bold: true
                font.family: Theme.titleLarge.font.family
                minimumPixelSize: 14
                fontSizeMode: Text.HorizontalFit
                maximumLineCount: 1
                color: Theme.text
            }
            MyMarkdownText {
                objectName: "programPageDescription"
                width: parent.width
                visible: root.model.description.length > 0
                text: root.model.description
            }
            Item { width: 1; height: Theme.spacing.s }
            Button {
                objectName: "startProgram"
                width: root.wide ? Math.min(400, parent.width) : parent.width
                height: 50
                enabled: !root.model.starting
                background: Rectangle { radius: Theme.cornerRadius; color: Theme.secondaryAccent }
                contentItem: Text {
                    text: Texts.program.programPage.startProgram
                    font.pixelSize: 16
                    font.bold: true
                    // The kit's ink for a label on the accent: the accent-coloured text of the theme
                    // would nearly vanish on it in the dark theme.
                    color: Theme.colorForBackground(Theme.secondaryAccent)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.model.startProgram(false)
            }
        }
    }
    Rectangle { width: root.width; height: 1; color: Theme.background10 }
}

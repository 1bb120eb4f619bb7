import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The user's programs: "Your Programs" and one progress line per program, in the cache's order.
Column {
    id: root
    required property var programs
    required property bool hasPrograms

    objectName: "programCards"
    spacing: Theme.spacing.s

    SectionHeader {
        visible: root.hasPrograms
        width: root.width
        text: Texts.app.yourPrograms
    }
    MyCard {
        visible: root.programs.length > 0
        width: root.width
        height: previews.implicitHeight + 2 * Theme.spacing.m
        Column {
            id: previews
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: parent.width - 2 * Theme.spacing.m
            spacing: Theme.spacing.m
            Repeater {
                model: root.programs
                // The schedule progress preview of the program views stands here until it is built.
                delegate: Column {
                    required property var modelData
                    objectName: "scheduleStatusProgressPreview"
                    width: previews.width
                    spacing: Theme.spacing.xs
                    RowLayout {
                        width: parent.width
                        Text {
                            Layout.fillWidth: true
                            text: modelData.title
                            font: Theme.titleSmall.font
                            color: Theme.text
                            elide: Text.ElideRight
                        }
                        Text {
                            text: modelData.progress + "%"
                            font: Theme.labelMedium.font
                            color: Theme.mutedText
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: 6
                        radius: 3
                        color: Theme.background05
                        Rectangle {
                            width: parent.width * Math.min(1, modelData.progress / 100)
                            height: parent.height
                            radius: 3
                            color: Theme.primaryAccent
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Window
import Movara.Shared
import Movara.Texts
import Movara.ContentCards

// The card of a program in the content lists: upright below the medium breakpoint, wide from it on. It keeps
// the program it was first shown with; callers give another program another card.
Item {
    id: root
    property programRecord program
    property real windowWidth: root.Window.width

    property programRecord shown
    readonly property bool vertical: ContentCards.isVerticalProgramCard(root.windowWidth)
    readonly property bool skeleton: root.shown.isSkeleton

    Component.onCompleted: root.shown = root.program

    implicitWidth: root.vertical ? 320 : 900
    implicitHeight: !root.shown.isValid ? notFound.implicitHeight : root.vertical ? 360 : 200

    Text {
        id: notFound
        objectName: "programNotFound"
        visible: !root.shown.isValid
        text: Texts.program.programPreviewCard.notFound
        color: Theme.text
        font: Theme.bodyMedium.font
    }

    MyCard {
        objectName: "programCard"
        anchors.fill: parent
        visible: root.shown.isValid
        elevation: 2
        radius: 16
        tappable: true
        onTapped: ContentCards.openProgram(root.shown)

        Column {
            visible: root.vertical
            anchors.fill: parent
            Item {
                width: parent.width
                height: parent.height - lower.height
                ProgramMedia { anchors.fill: parent; program: root.shown }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.6; color: Qt.rgba(0, 0, 0, 0.3) }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.7) }
                    }
                }
                InfoBadge {
                    objectName: "privateBadge"
                    x: 12
                    y: 12
                    visible: !root.shown.isPublic && !root.skeleton
                    icon: "lock"
                    text: Texts.program.programPreviewCard.private_
                    fill: "#E6FF9800"
                }
                ProgramBadges { x: 12; anchors.bottom: parent.bottom; anchors.bottomMargin: 12; program: root.shown }
            }
            Column {
                id: lower
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                bottomPadding: 8
                spacing: 4
                SkeletonText {
                    objectName: "programName"
                    width: parent.width - 32
                    skeleton: root.skeleton
                    text: root.shown.name
                    font.family: Theme.titleLarge.font.family
                    font.pixelSize: Theme.titleLarge.font.pixelSize
                    font.bold: true
                    lineHeight: 1.2
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
                Item {
                    visible: root.shown.markdownText.length > 0
                    width: parent.width - 32
                    height: 80
                    clip: true
                    MyMarkdownText {
                        width: parent.width
                        text: root.shown.markdownText
                        style: ({ font: Qt.font({ family: Theme.bodyMedium.font.family, pixelSize: 12 }),
                                  color: Qt.alpha(Theme.text, 0.9) })
                    }
                }
            }
        }

        Row {
            visible: !root.vertical
            anchors.fill: parent
            ProgramMedia { width: 300; height: 200; program: root.shown }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 300
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                bottomPadding: 8
                spacing: 6
                ProgramBadges { program: root.shown; visible: root.shown.schedulesText.length > 0 || root.shown.lecturesText.length > 0 }
                SkeletonText {
                    width: parent.width - 32
                    skeleton: root.skeleton
                    text: root.shown.name
                    font.family: Theme.displayMedium.font.family
                    font.pixelSize: Theme.displayMedium.font.pixelSize
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
                MyMarkdownText {
                    visible: root.shown.markdownText.length > 0
                    width: parent.width - 32
                    text: root.shown.markdownText
                }
            }
        }
    }
}

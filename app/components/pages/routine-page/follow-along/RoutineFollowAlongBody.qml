import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.RoutinePage

// The body of a follow-along routine in place of the exercise list: the machine panel, then the coach, the
// video's chapters, its equipment and related workouts, each section only with data.
Column {
    id: root
    objectName: "followAlongBody"
    required property followAlongContent content
    property alias deviceConnection: panel.model
    readonly property alias coachSheet: sheet

    spacing: 0

    component SectionHeader: Label {
        font.weight: Font.Bold
        font.pixelSize: 18
        font.letterSpacing: 0.2
        color: Theme.text
        bottomPadding: Theme.spacing.s
    }
    component SectionGap: Item { width: 1; height: 32 }

    RoutineFollowAlongDeviceConnection { id: panel; width: root.width }
    SectionGap {}

    Column {
        objectName: "coachSection"
        visible: root.content.hasCoach
        width: root.width
        SectionHeader { text: Texts.routine.followAlong.coach }
        MyCard {
            objectName: "coachCard"
            width: parent.width
            height: coachRow.implicitHeight + 2 * Theme.spacing.m
            radius: 14
            tappable: root.content.coachHasDetails
            onTapped: sheet.open()
            Row {
                id: coachRow
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: parent.width - 2 * Theme.spacing.m
                spacing: 12
                CoachAvatar { url: root.content.coachImageUrl; diameter: 48; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    width: parent.width - 48 - parent.spacing - (chevron.visible ? chevron.width + parent.spacing : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        visible: text.length > 0
                        width: parent.width
                        text: root.content.coachName
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                    }
                    Label {
                        visible: text.length > 0
                        width: parent.width
                        text: root.content.coachTitle
                        font: Theme.bodySmall.font
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                MaterialIcon {
                    id: chevron
                    objectName: "coachChevron"
                    visible: root.content.coachHasDetails
                    name: "chevron_right"
                    size: Theme.sizes.iconMedium
                    color: Theme.mutedText
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        SectionGap {}
    }

    Column {
        objectName: "chaptersSection"
        visible: root.content.chapters.length > 0
        width: root.width
        SectionHeader { text: Texts.routine.followAlong.chapters }
        Repeater {
            objectName: "chapterRows"
            model: root.content.chapters
            delegate: Item {
                id: chapter
                required property var modelData
                width: root.width
                height: chapterName.implicitHeight + (chapter.modelData.isLast ? 0 : 16)
                Label {
                    objectName: "chapterTime"
                    width: 56
                    text: chapter.modelData.time
                    font.pixelSize: Theme.bodySmall.font.pixelSize
                    color: Theme.mutedText
                }
                Item {
                    x: 56 + 12
                    width: 8
                    height: parent.height
                    Rectangle { y: 5; width: 8; height: 8; radius: 4; color: Theme.primaryAccent }
                    Canvas {
                        id: dashes
                        objectName: "chapterLine"
                        visible: !chapter.modelData.isLast
                        y: 13
                        width: 8
                        height: parent.height - 13
                        property color lineColor: Qt.alpha(Theme.mutedText, 0.5)
                        onLineColorChanged: requestPaint()
                        onHeightChanged: requestPaint()
                        onPaint: {
                            var ctx = getContext("2d")
                            ctx.reset()
                            ctx.strokeStyle = dashes.lineColor
                            ctx.lineWidth = 2
                            ctx.lineCap = "round"
                            ctx.beginPath()
                            for (var y = 0; y < height; y += 8) {
                                ctx.moveTo(width / 2, y)
                                ctx.lineTo(width / 2, Math.min(y + 4, height))
                            }
                            ctx.stroke()
                        }
                    }
                }
                Label {
                    id: chapterName
                    x: 56 + 12 + 8 + 12
                    width: parent.width - x
                    text: chapter.modelData.name
                    wrapMode: Text.Wrap
                    color: Theme.text
                }
            }
        }
        SectionGap {}
    }

    Column {
        objectName: "equipmentSection"
        visible: root.content.equipment.length > 0
        width: root.width
        SectionHeader { text: Texts.app.exerciseLibrary.equipment }
        ListView {
            objectName: "equipmentStrip"
            width: parent.width
            height: 220
            orientation: ListView.Horizontal
            spacing: 12
            clip: true
            model: root.content.equipment
            delegate: MyCard {
                id: equipmentCard
                required property var modelData
                objectName: "equipmentCard"
                width: 180
                height: 220
                radius: 14
                tappable: equipmentCard.modelData.shopUrl.length > 0
                onTapped: KitServices.openLink(equipmentCard.modelData.shopUrl)
                Column {
                    id: equipmentTexts
                    x: Theme.spacing.s
                    y: Theme.spacing.s
                    width: parent.width - 2 * Theme.spacing.s
                    spacing: 0
                    Rectangle {
                        width: parent.width
                        height: 220 - 2 * Theme.spacing.s - equipmentFoot.implicitHeight - 10
                        radius: 8
                        color: Theme.background05
                        clip: true
                        RoundedImage {
                            id: product
                            anchors.fill: parent
                            radius: 8
                            visible: equipmentCard.modelData.imageUrl.length > 0 && status !== Image.Error
                            source: equipmentCard.modelData.imageUrl
                        }
                        MaterialIcon {
                            objectName: "equipmentFallbackIcon"
                            anchors.centerIn: parent
                            visible: !product.visible
                            name: "fitness_center"
                            color: Theme.mutedText
                        }
                    }
                    Item { width: 1; height: 10 }
                    Column {
                        id: equipmentFoot
                        width: parent.width
                        Label {
                            width: parent.width
                            text: equipmentCard.modelData.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                        }
                        Label {
                            visible: text.length > 0
                            width: parent.width
                            text: equipmentCard.modelData.manufacturer
                            font.pixelSize: Theme.labelSmall.font.pixelSize
                            font.letterSpacing: 0.5
                            color: Theme.mutedText
                            elide: Text.ElideRight
                        }
                        Row {
                            objectName: "shopRow"
                            visible: equipmentCard.modelData.shopUrl.length > 0
                            topPadding: 6
                            spacing: 4
                            MaterialIcon { name: "shopping_bag"; size: 14; color: Theme.primaryAccent }
                            Label { text: Texts.app.equipmentSelection.shop; color: Theme.primaryAccent; font.weight: Font.DemiBold }
                        }
                    }
                }
            }
        }
        SectionGap {}
    }

    Column {
        objectName: "relatedSection"
        visible: root.content.relatedRoutineIds.length > 0
        width: root.width
        spacing: 8
        SectionHeader { text: Texts.routine.followAlong.relatedWorkouts }
        Repeater {
            model: root.content.relatedRoutineIds
            delegate: RoutinePreviewItemHorizontal {
                required property string modelData
                width: root.width
                routineId: modelData
            }
        }
    }

    CoachDetailsSheet {
        id: sheet
        content: root.content
    }
}

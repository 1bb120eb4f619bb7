import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The routine's title block: overline and name, the chip row, the description and the author.
Column {
    id: root
    required property RoutinePageViewModel model
    spacing: Theme.spacing.s

    PageTitle {
        objectName: "routineTitle"
        width: parent.width
        title: root.model.title
        subtitle: root.model.overline
        isPreview: root.model.isPreview
    }
    RoutineMeta {
        x: Theme.spacing.l
        width: parent.width - Theme.spacing.l
        chips: root.model.chips
    }
    MyMarkdownText {
        objectName: "routineDescription"
        visible: root.model.descriptionText.length > 0
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        text: root.model.descriptionText
    }
    Row {
        objectName: "routineAuthor"
        visible: root.model.showAuthor
        x: Theme.spacing.l
        spacing: Theme.spacing.s
        Rectangle {
            width: 40
            height: 40
            radius: 20
            clip: true
            color: Theme.background10
            MyCachedNetworkImage {
                anchors.fill: parent
                url: root.model.authorImageUrl
                visible: root.model.authorImageUrl.length > 0
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: root.model.authorImageUrl.length === 0
                name: "person"
                color: Theme.textAlpha
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Label { text: Texts.routine.createdBy + " "; font: Theme.bodySmall.font; color: Theme.mutedText }
            Label {
                objectName: "authorName"
                text: root.model.authorName
                font.family: Theme.bodyMedium.font.family
                font.pixelSize: Theme.bodyMedium.font.pixelSize
                font.bold: true
                color: Theme.mutedText
            }
        }
    }
}

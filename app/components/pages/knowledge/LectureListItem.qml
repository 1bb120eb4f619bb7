import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// One lecture of the athlete's list, 80 high: the thumbnail (or the media icon while it loads, when it
// fails and without one), the title and two lines of the body, and the media type badge, on a card face.
// A list shows a screenful of these: the row draws the face itself, as the kit's card draws it, rather than
// through the card, whose frame (alignment, gradient, outline, its content's size) cost a row more than
// the rest of it.
Item {
    id: root
    required property var row
    // Rounded clipping needs a shader; the software renderer clips to the rectangle, as the card does.
    readonly property bool roundClip: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    signal tapped()

    objectName: "lectureListItem"
    height: 80
    opacity: root.row.skeleton ? 0.4 : 1

    // The card's face and the badge are shared pictures: the software renderer would paint the rounded corners
    // of each row's rectangles into pictures of their own, the face as large as the row.
    RoundedBoxFace {
        objectName: "cardShape"
        anchors.fill: parent
        radius: 20
        color: Theme.background10
    }
    MouseArea {
        objectName: "cardTapArea"
        anchors.fill: parent
        enabled: !root.row.skeleton
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
    Item {
        id: clipped
        anchors.fill: parent
        clip: !root.roundClip
        layer.enabled: root.roundClip
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: clipped.width
                height: clipped.height
                radius: 20
                color: "white"
            }
        }

        Rectangle {
            id: thumb
            // Most lectures have no picture: the picture is made only for a row that has one.
            readonly property Item picture: picturePart.item
            width: 80
            height: parent.height
            color: Theme.primaryAccentLight
            ListRowPart {
                id: picturePart
                active: !root.row.skeleton && root.row.thumbnail.length > 0
                component: pictureComponent
            }
            // One painted symbol that the rows showing it share.
            ListRowLeadingSymbol {
                objectName: "lectureMediaIcon"
                // The picture shows only once loaded.
                visible: !thumb.picture || !thumb.picture.visible
                text: root.row.icon
                size: 32
                color: Theme.primaryText
            }
        }
        Component {
            id: pictureComponent
            Image {
                id: picture
                objectName: "lectureThumbnail"
                anchors.fill: parent
                source: root.row.thumbnail
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: picture.status === Image.Ready
            }
        }
        // Placed by bindings rather than laid out: a list shows a screenful of these at once, and the two layouts
        // each row had cost more than the rest of it. The places are those the layouts gave: the texts centred
        // on the row, the badge at the end in whole pixels.
        Column {
            x: thumb.width + Theme.spacing.s
            width: (badge.visible ? badge.x - Theme.spacing.s : parent.width) - x
            y: (parent.height - height) / 2
            spacing: Theme.spacing.xxs
            Text {
                objectName: "lectureTitle"
                width: parent.width
                text: root.row.title
                font: Theme.titleMedium.font
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "lectureBody"
                width: parent.width
                visible: text.length > 0
                text: root.row.body
                font: Theme.bodySmall.font
                color: Theme.textAlpha
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        RoundedBoxFace {
            id: badge
            objectName: "lectureTypeBadge"
            visible: root.row.badge.length > 0
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing.m
            anchors.verticalCenter: parent.verticalCenter
            width: Math.ceil(badgeText.implicitWidth + 2 * Theme.spacing.s)
            height: Math.ceil(badgeText.implicitHeight + 2 * Theme.spacing.xs)
            radius: 12
            color: Theme.secondaryAccentLight
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: root.row.badge
                font.pixelSize: Theme.labelSmall.font.pixelSize
                font.weight: Font.Bold
                color: Theme.darkText
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One conversation's row: the partner's picture and name, the last update, the latest message and the
// unread count, with views of the caller's at its end. A tap opens the conversation, or tells the caller
// when it handles taps itself. The row shimmers while the thread or the partner is a placeholder.
Item {
    id: root
    property string threadId: ""
    required property string partnerUid
    // Finds (or prepares) the thread shared with the partner instead of taking the thread by id.
    property bool findByPartner: false
    property bool handlesTap: false
    default property alias trailing: trailingRow.data
    readonly property MessageThreadPreviewModel model: preview

    signal tapped(string threadId)

    objectName: "messageThreadPreview"
    implicitHeight: content.implicitHeight + 16

    MessageThreadPreviewModel {
        id: preview
        threadId: root.threadId
        partnerUid: root.partnerUid
        findByPartner: root.findByPartner
    }

    MouseArea {
        objectName: "previewTapArea"
        anchors.fill: parent
        enabled: !preview.isSkeleton
        cursorShape: Qt.PointingHandCursor
        onClicked: root.handlesTap ? root.tapped(preview.threadId) : preview.open()
    }

    RowLayout {
        id: content
        x: 8
        y: 8
        width: root.width - 16
        spacing: 8

        ChatAvatar {
            objectName: "previewAvatar"
            Layout.alignment: Qt.AlignTop
            url: preview.partnerImageUrl
            size: 40
        }
        // Plain rows under the row layout rather than layouts nested in it: a nested row layout that measured
        // the last update while it was still empty kept that measure, once the text came while the page was
        // being made, and the time ran past the row's end with no room left for it.
        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 2
            Item {
                width: parent.width
                implicitHeight: Math.max(name.implicitHeight, time.implicitHeight)
                Text {
                    id: name
                    objectName: "previewName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, time.x - (time.implicitWidth > 0 ? 5 : 0))
                    text: preview.partnerName
                    font.family: Theme.titleSmall.font.family
                    font.pixelSize: 14
                    font.weight: Theme.titleSmall.font.weight
                    color: Theme.text
                    lineHeight: 1.0
                    elide: Text.ElideRight
                }
                Text {
                    id: time
                    objectName: "previewTime"
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width - implicitWidth
                    text: preview.timeText
                    font.family: Theme.bodySmall.font.family
                    font.pixelSize: 11
                    color: Qt.alpha(Theme.textAlpha, 0.5)
                }
            }
            Item {
                width: parent.width
                implicitHeight: Math.max(receipt.visible ? receipt.implicitHeight : 0, latest.implicitHeight)
                AdminReadStatus {
                    id: receipt
                    objectName: "previewReceipt"
                    visible: preview.showsReceipt
                    read: preview.receiptRead
                    tooltip: preview.receiptTooltip
                }
                Text {
                    id: latest
                    objectName: "previewLatest"
                    x: receipt.visible ? receipt.implicitWidth + 4 : 0
                    width: parent.width - x
                    text: preview.latestText
                    font.family: Theme.bodySmall.font.family
                    font.pixelSize: Theme.bodySmall.font.pixelSize
                    font.italic: !preview.hasLatest
                    color: Theme.text
                    lineHeight: preview.hasLatest ? 1.3 : 1.2
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
            }
        }
        UnreadMessagesBadge {
            Layout.alignment: Qt.AlignVCenter
            count: preview.unreadCount
        }
        Row {
            id: trailingRow
            Layout.alignment: Qt.AlignVCenter
        }
    }

    SkeletonCover {
        objectName: "previewSkeleton"
        anchors.fill: parent
        active: preview.isSkeleton
    }
}

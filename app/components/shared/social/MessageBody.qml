import QtQuick
import Movara.Shared
import Movara.Texts

// What a message carries besides its text: its files (not those of a set submission, which belong to the
// set), its content references, the set or workout it introduced and a mark when it was not sent. Only
// the parts the message has are made.
Column {
    id: root
    required property MessageFeedModel feed
    required property string messageId
    required property bool hasBody
    required property bool hasAttachments
    required property var attachments
    required property bool hasContentAttachments
    required property var contentAttachments
    required property int referenceKind
    required property bool notSent

    spacing: 0

    Loader {
        active: root.hasAttachments
        visible: active
        width: root.width
        sourceComponent: Item {
            implicitHeight: attachmentRow.height + 4
            AttachmentPreviewRow {
                id: attachmentRow
                objectName: "messageAttachments"
                y: 4
                width: parent.width
                attachments: root.attachments
                size: 120
            }
        }
    }
    Loader {
        active: root.hasContentAttachments
        visible: active
        width: root.width
        sourceComponent: Item {
            implicitHeight: contentPreview.height + 8
            ContentAttachmentPreview {
                id: contentPreview
                y: 8
                width: parent.width
                items: root.contentAttachments
            }
        }
    }
    // The set the message introduced: hidden once its logged exercise turns out missing.
    Loader {
        id: setReference
        active: root.referenceKind === MessageFeedModel.SetReference
        visible: active && item !== null && item.shown
        width: root.width
        height: visible ? item.implicitHeight : 0
        sourceComponent: Item {
            readonly property bool shown: setCard.shown
            implicitHeight: setCard.height + (root.hasBody ? 8 : 0)
            SetReference {
                id: setCard
                y: root.hasBody ? 8 : 0
                width: parent.width
                height: implicitHeight
                feed: root.feed
                messageId: root.messageId
            }
        }
    }
    Loader {
        active: root.referenceKind === MessageFeedModel.WorkoutReference
        visible: active
        width: root.width
        sourceComponent: Item {
            implicitHeight: workoutCard.height + (root.hasBody ? 8 : 0)
            WorkoutThreadReference {
                id: workoutCard
                y: root.hasBody ? 8 : 0
                width: parent.width
                height: implicitHeight
                feed: root.feed
                messageId: root.messageId
            }
        }
    }
    Loader {
        active: root.notSent
        visible: active
        width: root.width
        sourceComponent: Item {
            implicitHeight: notSentMark.implicitHeight
            Text {
                id: notSentMark
                objectName: "notSentMark"
                anchors.right: parent.right
                text: Texts.coaching.chat.notSent
                font: Theme.bodySmall.font
                color: Theme.textAlpha
            }
        }
    }
}

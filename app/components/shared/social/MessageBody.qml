import QtQuick
import Movara.Shared

// What a message carries: its text with the addresses as links, its files (not those of a set
// submission, which belong to the set), its content references, the set or workout it introduced and a
// mark when it was not sent. Text without links is drawn as plain text, and becomes selectable text once
// the pointer is over it; the parts most messages lack are only made for those that have them.
Column {
    id: root
    required property MessageFeedModel feed
    required property string messageId
    required property bool hasBody
    required property string bodyText
    required property bool bodyHasLinks
    required property string bodyHtml
    required property var attachments
    required property var contentAttachments
    required property int referenceKind
    required property bool notSent
    // The pointer came over a plain text once: it stays selectable while it shows this message.
    property bool selecting: false

    spacing: 0
    onMessageIdChanged: root.selecting = false

    Item {
        id: bodyBox
        visible: root.hasBody
        width: root.width
        height: visible ? (root.bodyHasLinks ? (selectable.item ? selectable.item.implicitHeight : 0) : plainBody.implicitHeight) : 0

        Text {
            id: plainBody
            objectName: "messageBody"
            visible: !root.bodyHasLinks && !selectable.item
            width: parent.width
            text: root.bodyHasLinks ? "" : root.bodyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            font.weight: Font.Medium
            color: Theme.text
        }
        HoverHandler {
            enabled: !root.bodyHasLinks && !root.selecting
            onHoveredChanged: if (hovered) root.selecting = true
        }
        Loader {
            id: selectable
            width: parent.width
            active: root.hasBody && (root.bodyHasLinks || root.selecting)
            sourceComponent: TextEdit {
                objectName: "messageBody"
                text: root.bodyHasLinks ? root.bodyHtml : root.bodyText
                textFormat: root.bodyHasLinks ? TextEdit.RichText : TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: plainBody.font
                color: Theme.text
                selectionColor: Qt.alpha(Theme.primaryAccent, 0.4)
                onLinkActivated: link => root.feed.openLink(link)
                HoverHandler { cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor }
            }
        }
    }
    Loader {
        active: root.attachments.length > 0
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
        active: root.contentAttachments.length > 0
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
    // The set or workout the message introduced.
    Loader {
        id: reference
        readonly property bool shown: item !== null && (root.referenceKind !== MessageFeedModel.SetReference || item.reference.shown)
        active: root.referenceKind === MessageFeedModel.SetReference || root.referenceKind === MessageFeedModel.WorkoutReference
        visible: shown
        width: root.width
        height: shown ? item.implicitHeight : 0
        sourceComponent: root.referenceKind === MessageFeedModel.SetReference ? setReference : workoutReference
    }
    Component {
        id: setReference
        Item {
            readonly property alias reference: setCard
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
    Component {
        id: workoutReference
        Item {
            readonly property alias reference: workoutCard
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
                text: SocialTexts.notSent
                font: Theme.bodySmall.font
                color: Theme.textAlpha
            }
        }
    }
}

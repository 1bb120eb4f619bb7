import QtQuick
import QtQuick.Layouts
import Movara.Shared

// What a message carries: its text with the addresses as links, its files (not those of a set
// submission, which belong to the set), its content references, the set or workout it introduced and a
// mark when it was not sent.
ColumnLayout {
    id: root
    required property MessageFeedModel feed
    required property string messageId
    required property bool hasBody
    required property string bodyHtml
    required property var attachments
    required property var contentAttachments
    required property int referenceKind
    required property bool notSent

    spacing: 0

    TextEdit {
        objectName: "messageBody"
        visible: root.hasBody
        Layout.fillWidth: true
        text: root.bodyHtml
        textFormat: TextEdit.RichText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: Theme.bodyMedium.font.pixelSize
        font.weight: Font.Medium
        color: Theme.text
        selectionColor: Qt.alpha(Theme.primaryAccent, 0.4)
        onLinkActivated: link => root.feed.openLink(link)
        HoverHandler { cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor }
    }
    // The parts most messages lack are only made for those that have them: a long feed opens with plain
    // text cards.
    Loader {
        active: root.attachments.length > 0
        visible: active
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: 4
        sourceComponent: AttachmentPreviewRow {
            objectName: "messageAttachments"
            attachments: root.attachments
            size: 120
        }
    }
    Loader {
        active: root.contentAttachments.length > 0
        visible: active
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: 8
        sourceComponent: ContentAttachmentPreview { items: root.contentAttachments }
    }
    Loader {
        id: setReference
        active: root.referenceKind === MessageFeedModel.SetReference
        visible: active && item !== null && item.shown
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: visible && root.hasBody ? 8 : 0
        sourceComponent: SetReference {
            feed: root.feed
            messageId: root.messageId
        }
    }
    Loader {
        active: root.referenceKind === MessageFeedModel.WorkoutReference
        visible: active
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: visible && root.hasBody ? 8 : 0
        sourceComponent: WorkoutThreadReference {
            feed: root.feed
            messageId: root.messageId
        }
    }
    Text {
        objectName: "notSentMark"
        visible: root.notSent
        Layout.alignment: Qt.AlignRight
        text: SocialTexts.notSent
        font: Theme.bodySmall.font
        color: Theme.textAlpha
    }
}

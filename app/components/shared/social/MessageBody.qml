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
    AttachmentPreviewRow {
        objectName: "messageAttachments"
        visible: root.attachments.length > 0
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: 4
        attachments: root.attachments
        size: 120
    }
    ContentAttachmentPreview {
        visible: root.contentAttachments.length > 0
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: 8
        items: root.contentAttachments
    }
    SetReference {
        visible: root.referenceKind === MessageFeedModel.SetReference && shown
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: visible && root.hasBody ? 8 : 0
        feed: root.feed
        messageId: root.referenceKind === MessageFeedModel.SetReference ? root.messageId : ""
    }
    WorkoutThreadReference {
        visible: root.referenceKind === MessageFeedModel.WorkoutReference
        Layout.fillWidth: true
        Layout.maximumWidth: 600
        Layout.topMargin: visible && root.hasBody ? 8 : 0
        feed: root.feed
        messageId: root.referenceKind === MessageFeedModel.WorkoutReference ? root.messageId : ""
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

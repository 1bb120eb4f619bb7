import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The one media attachment of an editor's record: chips to add an image, a video or a YouTube link, or the
// attachment's preview with a remove action and, for videos, the tutorial mark.
Item {
    id: root
    required property SingleFileInputViewModel model

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width

        RowLayout {
            objectName: "attachmentRow"
            width: parent.width
            visible: root.model.hasAttachment
            spacing: Theme.spacing.m

            MyCard {
                objectName: "attachmentPreview"
                implicitWidth: 100
                implicitHeight: 100
                radius: Theme.shapes.compact
                Image {
                    anchors.fill: parent
                    source: root.model.previewSource
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: root.model.isVideo
                    name: "play_circle_filled"
                    size: 32
                    color: "white"
                }
                AbstractButton {
                    objectName: "removeAttachment"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    padding: Theme.spacing.xs
                    onClicked: root.model.remove()
                    background: Rectangle { radius: width / 2; color: Qt.rgba(0, 0, 0, 0.54) }
                    contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconSmall; color: "white" }
                }
            }
            MyCheckboxFormField {
                objectName: "tutorialCheckbox"
                Layout.fillWidth: true
                visible: root.model.showTutorialCheckbox
                label: Texts.app.mediaUpload.tutorialVideo.label
                helpTitle: Texts.app.mediaUpload.tutorialVideo.explanation.title
                helpText: Texts.app.mediaUpload.tutorialVideo.explanation.message
                initialValue: root.model.isTutorial
                onEdited: value => root.model.setTutorial(value)
            }
        }

        Flow {
            objectName: "addMediaButtons"
            width: parent.width
            visible: !root.model.hasAttachment
            spacing: Theme.spacing.s

            MediaChip {
                objectName: "imageChip"
                symbol: "image"
                text: Texts.app.mediaUpload.addImage
                enabled: !root.model.busy
                onClicked: root.model.addImage()
            }
            MediaChip {
                objectName: "videoChip"
                visible: root.model.showVideoChip
                symbol: "videocam"
                text: Texts.app.mediaUpload.addVideo
                enabled: !root.model.busy
                onClicked: root.model.addVideo()
            }
            MediaChip {
                objectName: "youtubeChip"
                visible: root.model.allowYoutube
                symbol: "ondemand_video"
                text: "YouTube"
                onClicked: youtubeDialog.open()
            }
        }
    }

    KitPageDialog {
        id: youtubeDialog
        objectName: "youtubeDialog"
        width: Math.min(Theme.sizes.dialogWidth, parent ? parent.width - 2 * Theme.spacing.l : Theme.sizes.dialogWidth)
        title: Texts.app.mediaUpload.enterYoutubeUrl
        property bool invalid: false

        onAboutToShow: { youtubeField.text = ""; youtubeDialog.invalid = false; youtubeField.forceActiveFocus(); }
        onAccepted: {}

        function submit() {
            if (root.model.submitYoutubeUrl(youtubeField.text))
                youtubeDialog.close();
            else
                youtubeDialog.invalid = true;
        }

        Column {
            width: parent.width
            spacing: Theme.spacing.s
            TextField {
                id: youtubeField
                objectName: "youtubeField"
                width: parent.width
                placeholderText: "https://youtube.com/watch?v=..."
                onAccepted: youtubeDialog.submit()
                onTextEdited: youtubeDialog.invalid = false
            }
            Text {
                objectName: "youtubeInvalid"
                visible: youtubeDialog.invalid
                text: Texts.app.mediaUpload.invalidYoutubeUrl
                font: Theme.bodySmall.font
                color: Theme.error
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "youtubeCancel"
                text: Texts.app.general.cancel
                flat: true
                onClicked: youtubeDialog.close()
            }
            Button {
                objectName: "youtubeOk"
                text: Texts.app.general.okay
                flat: true
                onClicked: youtubeDialog.submit()
            }
        }
    }
}

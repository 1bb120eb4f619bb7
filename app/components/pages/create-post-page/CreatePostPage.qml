import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CreatePostPage
import Movara.Texts

// The post editor: the "Post" tab with title, body and media, the "Preview" tab with the post as shown,
// and the check button that saves.
Rectangle {
    id: root
    required property CreatePostPageViewModel model
    objectName: "createPostPage"
    color: Theme.background00

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "createPostBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.cancel()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.coaching.community.createPost
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }
    TabBar {
        id: tabs
        objectName: "createPostTabs"
        Material.background: Theme.appBarBackground
        Material.accent: Theme.primaryAccent
        Material.foreground: Theme.appBarForeground
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        TabButton { objectName: "postTab"; text: Texts.coaching.community.postTab }
        TabButton { objectName: "previewTab"; text: Texts.coaching.community.previewTab }
    }

    StackLayout {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
        currentIndex: tabs.currentIndex

        Flickable {
            id: form
            contentHeight: container.implicitHeight
            clip: true
            ResponsiveContainer {
                id: container
                width: form.width
                // The container sets its child's width: the 16-pixel inset lies inside it.
                Item {
                    implicitHeight: formColumn.implicitHeight
                    Column {
                        id: formColumn
                        x: 16
                        width: parent.width - 32
                        topPadding: 16; bottomPadding: 96
                        spacing: 16
                        MyTextFormFieldWithLabel {
                            objectName: "postTitleInput"
                            width: parent.width
                            label: Texts.coaching.community.postTitle
                            hintText: Texts.coaching.community.postTitle
                            text: root.model.title
                            errorText: root.model.titleError
                            fillColor: Theme.background05
                            maxLines: 1
                            onEdited: text => root.model.title = text
                        }
                        Column {
                            width: parent.width
                            MyInputLabels { label: Texts.coaching.community.postContent }
                            MarkdownTextInput {
                                objectName: "postBodyInput"
                                width: parent.width
                                initialValue: root.model.body
                                hint: Texts.coaching.community.postContent
                                maxLines: 10
                                actions: ["bold", "italic", "heading", "strikethrough", "list", "quote", "separator"]
                                onTextChange: text => root.model.body = text
                            }
                        }
                        Flow {
                            objectName: "postAddMediaButtons"
                            visible: root.model.showAddButtons
                            width: parent.width
                            spacing: 16
                            Button {
                                objectName: "addImageButton"
                                flat: true
                                padding: 18
                                text: Texts.coaching.community.addImage
                                background: Rectangle { radius: 10; color: "transparent"; border.width: 1; border.color: Theme.text }
                                contentItem: Row { spacing: 8; MaterialIcon { name: "image"; size: Theme.sizes.iconMedium; color: Theme.text } Text { text: Texts.coaching.community.addImage; color: Theme.text; anchors.verticalCenter: parent.verticalCenter } }
                                onClicked: root.model.addImage()
                            }
                            Button {
                                objectName: "addVideoButton"
                                flat: true
                                padding: 18
                                text: Texts.coaching.community.addVideo
                                background: Rectangle { radius: 10; color: "transparent"; border.width: 1; border.color: Theme.text }
                                contentItem: Row { spacing: 8; MaterialIcon { name: "videocam"; size: Theme.sizes.iconMedium; color: Theme.text } Text { text: Texts.coaching.community.addVideo; color: Theme.text; anchors.verticalCenter: parent.verticalCenter } }
                                onClicked: root.model.addVideo()
                            }
                        }
                        SingleFileInput {
                            objectName: "postFileInput"
                            visible: root.model.showFileInput
                            width: parent.width
                            model: root.model.fileInput
                        }
                    }
                }
            }
        }

        Flickable {
            id: previewScroller
            objectName: "postPreview"
            contentHeight: previewContainer.implicitHeight
            clip: true
            ResponsiveContainer {
                id: previewContainer
                width: previewScroller.width
                Column {
                    id: preview
                    Repeater {
                        model: root.model.preview
                        delegate: PostComponent {
                            width: preview.width
                            showContent: true
                            showFooter: false
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "savePostButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 56; height: 56
        enabled: !root.model.saving
        // Drawn here: the control's own background follows the style, which leaves a plain disc on the page's grey.
        background: Rectangle { radius: width / 2; color: Theme.success }
        contentItem: MaterialIcon { name: "check"; size: Theme.sizes.iconMedium; color: Theme.background00 }
        onClicked: root.model.save()
    }
}

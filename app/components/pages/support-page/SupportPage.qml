import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SupportPage

// The support form: anybody, signed in or not, writes to the support team.
Rectangle {
    id: root
    required property SupportPageViewModel model
    objectName: "supportPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    // Signing in from the prompt card comes back here.
    StackView.onActivated: root.model.refreshSignIn()

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "supportBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                objectName: "supportTitle"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "supportScroller"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: sendBar.top }
        contentHeight: container.implicitHeight + 2 * Theme.spacing.l
        clip: true

        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            width: scroller.width
            Column {
                id: form
                x: Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l
                spacing: Theme.spacing.l

                LoginPromptCard {
                    objectName: "loginPromptCard"
                    width: form.width
                    visible: root.model.showLoginPrompt
                    onLogin: root.model.openLogin()
                }
                NotificationStatusCard { width: form.width }
                Column {
                    width: form.width
                    spacing: Theme.spacing.xs
                    MyDropdownButtonFormField {
                        objectName: "subjectField"
                        width: form.width
                        label: Texts.app.supportPage.subject
                        items: root.model.subjectItems
                        value: root.model.subjectIndex
                        onEdited: (value) => root.model.setSubjectIndex(value)
                    }
                    Text {
                        objectName: "subjectError"
                        visible: text.length > 0
                        text: root.model.subjectError
                        color: Theme.error
                        font: Theme.bodySmall.font
                    }
                }
                MyTextFormFieldWithLabel {
                    objectName: "emailField"
                    width: form.width
                    label: Texts.app.supportPage.email
                    hintText: Texts.app.supportPage.email
                    text: root.model.email
                    errorText: root.model.emailError
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    onEdited: (text) => root.model.setEmail(text)
                }
                MyTextFormFieldWithLabel {
                    objectName: "messageField"
                    width: form.width
                    label: Texts.app.supportPage.message
                    hintText: Texts.app.supportPage.messageHint
                    text: root.model.message
                    errorText: root.model.messageError
                    minLines: 8
                    maxLines: 100
                    onEdited: (text) => root.model.setMessage(text)
                }
                Column {
                    width: form.width
                    spacing: Theme.spacing.s
                    KitFilledButton {
                        objectName: "addAttachment"
                        tonal: true
                        iconName: "attach_file"
                        visible: !root.model.hasAttachments
                        text: Texts.app.supportPage.addAttachment
                        onClicked: root.model.addAttachments()
                    }
                    KitFilledButton {
                        objectName: "removeAttachments"
                        tonal: true
                        visible: root.model.hasAttachments
                        text: Texts.app.supportPage.removeAttachments
                        onClicked: root.model.removeAttachments()
                    }
                    Text {
                        objectName: "selectedFiles"
                        visible: root.model.hasAttachments
                        text: root.model.selectedFilesText
                        color: Theme.textAlpha
                        font: Theme.bodyMedium.font
                    }
                }
            }
        }
    }

    Rectangle {
        id: sendBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 72
        color: Theme.background00
        KitFilledButton {
            objectName: "supportSend"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spacing.l, 480)
            iconName: "send"
            enabled: !root.model.sending
            text: Texts.app.supportPage.send
            onClicked: root.model.submit()
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The welcome page of a coach's client after the first sign-in: a picture and a name, saved together.
// While the save runs, neither closing nor saving again reacts.
Page {
    id: root
    required property FirstLoginDialogViewModel model

    objectName: "firstLoginDialog"
    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "firstLoginClose"
                enabled: !root.model.saving
                text: "\ue5cd"
                font.family: "Material Icons"
                font.pixelSize: Theme.sizes.iconMedium
                onClicked: root.model.close()
            }
            Label {
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
            Button {
                objectName: "firstLoginSave"
                enabled: !root.model.saving
                Layout.rightMargin: Theme.spacing.m
                Material.foreground: Theme.colorForBackground(Theme.primaryAccent)
                font.capitalization: Font.MixedCase
                // Stays filled while saving, so that the spinner in it can be seen.
                background: Rectangle {
                    implicitWidth: Theme.sizes.control * 2
                    implicitHeight: Theme.sizes.compactControl
                    radius: Theme.shapes.compact
                    color: Theme.primaryAccent
                }
                text: root.model.saving ? "" : Texts.app.general.save
                BusyIndicator {
                    objectName: "firstLoginSaving"
                    anchors.centerIn: parent
                    width: Theme.sizes.buttonSpinner
                    height: Theme.sizes.buttonSpinner
                    visible: root.model.saving
                    running: visible
                    Material.accent: Theme.colorForBackground(Theme.primaryAccent)
                }
                onClicked: root.model.save()
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: container.implicitHeight + 2 * Theme.spacing.xl
        clip: true

        ResponsiveContainer {
            id: container
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.spacing.xl }

            ColumnLayout {
                width: parent ? parent.width : 0
                spacing: Theme.spacing.l

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.model.heading
                    font: Theme.titleLarge.font
                    color: Theme.text
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.model.explanation
                    font: Theme.bodyMedium.font
                    color: Theme.textAlpha
                }
                Item {
                    objectName: "firstLoginAvatar"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: Theme.sizes.avatarLarge
                    implicitHeight: Theme.sizes.avatarLarge

                    Rectangle {
                        id: avatarFrame
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.background10
                        clip: true
                        Image {
                            anchors.fill: parent
                            source: root.model.avatarSource
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                    }
                    Rectangle {
                        anchors { right: parent.right; bottom: parent.bottom }
                        width: Theme.sizes.control
                        height: width
                        radius: width / 2
                        color: Theme.primaryAccent
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "camera_alt"
                            color: Theme.colorForBackground(Theme.primaryAccent)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.model.pickImage()
                    }
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.model.changePhotoHint
                    font: Theme.bodySmall.font
                    color: Theme.text
                }
                MyTextFormFieldWithLabel {
                    objectName: "firstLoginUsername"
                    Layout.fillWidth: true
                    label: Texts.app.editProfilePage.username
                    hintText: Texts.app.editProfilePage.username
                    text: root.model.username
                    errorText: root.model.usernameError
                    enabled: !root.model.saving
                    onEdited: (text) => root.model.username = text
                }
            }
        }
    }
}

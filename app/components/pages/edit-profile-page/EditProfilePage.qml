import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.EditProfilePage

// Edits the picture, username, gender, age, height, weight and experience of a user, in a centred form;
// whoever shows it closes it when the model says so.
Rectangle {
    id: root
    required property EditProfilePageViewModel model

    objectName: "editProfilePage"
    color: Theme.background00
    implicitWidth: 600
    implicitHeight: 900

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "editProfileBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.leave()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.app.editProfilePage.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Flickable {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: form.implicitHeight + 2 * Theme.spacing.l
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            y: Theme.spacing.l
            width: Math.min(500, body.width - 2 * Theme.spacing.l)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing.l

            ProfilePictureButton {
                anchors.horizontalCenter: parent.horizontalCenter
                pictureUrl: root.model.pictureUrl
                onTapped: root.model.pickImage()
            }
            MyTextFormFieldWithLabel {
                objectName: "usernameField"
                width: form.width
                label: Texts.app.editProfilePage.username
                hintText: Texts.app.editProfilePage.username
                text: root.model.username
                errorText: root.model.usernameError
                onEdited: (text) => root.model.username = text
            }
            PersonalInfoCard {
                width: form.width
                model: root.model
            }
            MyCard {
                width: form.width
                Column {
                    width: form.width
                    padding: Theme.spacing.l
                MyDropdownButtonFormField {
                    objectName: "experienceLevelField"
                    width: form.width - 2 * Theme.spacing.l
                    label: Texts.app.editProfilePage.experienceLevel
                    value: root.model.experienceLevel
                    items: [
                        { label: Texts.questionnaire.experience.beginner, value: 0 },
                        { label: Texts.questionnaire.experience.intermediate, value: 1 },
                        { label: Texts.questionnaire.experience.advanced, value: 2 },
                        { label: Texts.questionnaire.experience.expert, value: 3 }
                    ]
                    onEdited: (value) => root.model.setExperienceLevel(value)
                }
                }
            }
            KitFilledButton {
                objectName: "saveProfileButton"
                width: form.width
                text: Texts.app.general.save
                enabled: root.model.canSave
                onClicked: root.model.save()
            }
        }
    }
}

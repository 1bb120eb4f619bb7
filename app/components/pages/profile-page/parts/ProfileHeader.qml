import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ProfilePage

// The signed-in user's picture and name with the account menu at the row's end; "Sign In Now" when
// nobody is signed in.
Item {
    id: root
    required property ProfilePageViewModel model
    required property ProfileSettingsMenuViewModel accountMenu

    implicitHeight: Math.max(picture.height, texts.implicitHeight)

    MyCard {
        id: picture
        objectName: "profilePicture"
        width: 78
        height: 78
        MyCachedNetworkImage {
            width: 78
            height: 78
            visible: root.model.userImageUrl !== ""
            url: root.model.userImageUrl
        }
        MaterialIcon {
            anchors.centerIn: parent
            visible: root.model.userImageUrl === ""
            name: "person"
            size: 48
            color: Theme.hintText
        }
    }
    Column {
        id: texts
        anchors { left: picture.right; leftMargin: Theme.spacing.l; right: menu.left; verticalCenter: parent.verticalCenter }
        spacing: Theme.spacing.xs
        Text {
            objectName: "profileName"
            width: parent.width
            text: root.model.headerName
            font: Theme.titleLarge.font
            color: Theme.text
            elide: Text.ElideRight
        }
        Text {
            objectName: "profileEmail"
            width: parent.width
            visible: root.model.headerEmail !== ""
            text: root.model.headerEmail
            font: Theme.bodyMedium.font
            color: Theme.mutedText
            elide: Text.ElideRight
        }
        KitFilledButton {
            objectName: "signInNowButton"
            visible: !root.model.isSignedIn
            text: Texts.app.profilePage.signInNow
            onClicked: root.model.signIn()
        }
    }
    ProfileSettingsMenu {
        id: menu
        objectName: "accountMenu"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        model: root.accountMenu
    }
}

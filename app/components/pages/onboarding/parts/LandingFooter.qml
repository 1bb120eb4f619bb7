import QtQuick
import QtQuick.Controls
import Movara.Shared

// The call to action at the foot of a start page: the button into the personalised program, at most 600
// wide, then the way to log in for someone signed out, or the note that they are logged in.
Column {
    id: root
    required property bool isSignedIn
    readonly property Theme theme: ThemeBrightnessOverride.theme

    signal startQuestionnaire()
    signal login()

    objectName: "landingFooter"
    spacing: 12

    AbstractButton {
        id: programButton
        objectName: "personalizedProgramButton"
        width: Math.min(root.width, 600)
        anchors.horizontalCenter: parent.horizontalCenter
        implicitHeight: 56
        background: Rectangle {
            radius: 30
            color: root.theme.secondaryAccent
            opacity: programButton.down ? 0.8 : 1
        }
        contentItem: Text {
            text: Texts.app.landing.getYourPersonalizedProgram
            color: root.theme.colorForBackground(root.theme.secondaryAccent)
            font.pixelSize: 16
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        onClicked: root.startQuestionnaire()
    }
    TextLinkButton {
        objectName: "landingLoginLink"
        visible: !root.isSignedIn
        width: root.width
        label: Texts.app.landing.alreadyHaveAnAccount
        onClicked: root.login()
    }
    Row {
        objectName: "loggedInNote"
        visible: root.isSignedIn
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Rectangle {
            width: 22
            height: 22
            radius: 11
            color: root.theme.success
            anchors.verticalCenter: parent.verticalCenter
            MaterialIcon {
                anchors.centerIn: parent
                name: "check"
                size: 16
                color: "white"
            }
        }
        Text {
            objectName: "loggedInText"
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.app.landing.youAreLoggedIn
            color: "white"
            font.pixelSize: 15
        }
    }
}

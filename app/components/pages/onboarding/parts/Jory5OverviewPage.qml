import QtQuick
import Movara.Shared
import Movara.Onboarding

// The carousel's first page: the edition's banner dimmed under two gradients, the programme's name with
// the partner's logo, its claims, and the way in for an existing user.
Rectangle {
    id: root
    required property var page
    required property Jory5OnboardingViewModel model
    required property font headingFont
    required property font bodyFont

    color: "black"

    Rectangle {
        anchors.fill: parent
        color: Theme.background00
        Image {
            objectName: "banner"
            anchors.fill: parent
            source: root.model.bannerSource
            fillMode: Image.PreserveAspectCrop
            opacity: 0.6
            asynchronous: true
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.5; color: "transparent" }
            GradientStop { position: 1; color: "black" }
        }
    }
    Rectangle {
        width: parent.width
        height: parent.height / 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 171 / 255) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Column {
        id: top
        width: parent.width
        Item { width: 1; height: root.height * 0.07 }
        Text {
            objectName: "heading"
            width: parent.width
            text: root.page.heading
            font: root.headingFont
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: root.page.subheading
            font: root.bodyFont
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Image {
            objectName: "partnerLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            fillMode: Image.PreserveAspectFit
            source: root.model.logoSource
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 100
        Jory5BulletList {
            width: parent.width
            bullets: root.page.bullets
            icon: root.page.bulletIcon
            bodyFont: root.bodyFont
        }
        Item { width: 1; height: 20 }
        Text {
            objectName: "loginLink"
            width: parent.width
            text: root.model.loginLinkText
            font: root.bodyFont
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            TapHandler { onTapped: root.model.openLogin() }
        }
    }
}

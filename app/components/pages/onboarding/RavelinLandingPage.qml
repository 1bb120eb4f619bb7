import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Onboarding

// The calisthenics edition's start page, in the forced dark look: the edition's photograph under two
// darkening shades, its mark at the top, and at the bottom what the personal program offers and the way in.
ThemeBrightnessOverride {
    id: root
    required property RavelinLandingViewModel model
    readonly property Theme theme: ThemeBrightnessOverride.theme

    objectName: "ravelinLandingPage"
    Material.theme: Material.Dark

    // Our own backdrop stands where the photograph does not load.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(root.theme.primaryAccent, 2.6) }
            GradientStop { position: 1; color: "black" }
        }
    }
    Image {
        objectName: "landingPhoto"
        anchors.fill: parent
        source: root.model.bannerSource
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        width: root.width
        height: root.height / 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.67) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: "black" }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroller.width
            Branding {
                id: branding
                objectName: "branding"
                width: content.width
                stacked: false
            }
            Item { width: 1; height: Math.max(24, scroller.height - branding.height - lower.height) }
            Column {
                id: lower
                width: content.width
                spacing: 24
                Column {
                    id: bulletList
                    objectName: "landingBullets"
                    width: Math.min(lower.width, 600)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Repeater {
                        model: root.model.bullets
                        delegate: Row {
                            id: bullet
                            required property string modelData
                            width: bulletList.width
                            spacing: 12
                            Rectangle {
                                width: 26
                                height: 26
                                radius: 13
                                color: root.theme.primaryAccent
                                anchors.verticalCenter: parent.verticalCenter
                                MaterialIcon {
                                    anchors.centerIn: parent
                                    name: "check"
                                    size: 18
                                    color: root.theme.colorForBackground(root.theme.primaryAccent)
                                }
                            }
                            Text {
                                width: bullet.width - 26 - bullet.spacing
                                anchors.verticalCenter: parent.verticalCenter
                                text: bullet.modelData
                                color: "white"
                                font.family: "Gilmer"
                                font.pixelSize: 16
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
                LandingFooter {
                    width: lower.width
                    isSignedIn: root.model.isSignedIn
                    onStartQuestionnaire: root.model.startQuestionnaire()
                    onLogin: root.model.openLogin()
                }
            }
        }
    }
}

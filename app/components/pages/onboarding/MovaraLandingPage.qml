import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Onboarding

// The start page of the coaching platform. Narrow windows show the current pane over a dark gradient;
// wide ones split into the branding side and a form side. Both read the same pane, so a resize keeps it.
Item {
    id: root
    required property MovaraLandingViewModel model
    readonly property bool small: root.model.isSmallLayout(root.width)

    objectName: "movaraLandingPage"

    Component {
        id: chooser
        ChooserPane { model: root.model; large: !root.small }
    }
    Component {
        id: login
        LoginPane { model: root.model }
    }
    Component {
        id: signup
        SignUpPane { model: root.model; dense: root.small }
    }

    // The narrow layout's backdrop: a diagonal gradient under two soft glows.
    Rectangle {
        anchors.fill: parent
        visible: root.small
        gradient: Gradient {
            // A vertical gradient stands in for the diagonal one: Qt Quick 6.4 gradients run along one axis.
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: "#0F0A1A" }
            GradientStop { position: 0.4; color: "#0A0E2A" }
            GradientStop { position: 1; color: "#0A0A12" }
        }
        Glow {
            x: parent.width - width + 100
            y: -120
            width: 800
            height: 900
            color: "#4F46E5"
        }
        Glow {
            x: -100
            y: parent.height * 0.3
            width: 950
            height: 850
            color: "#3B82F6"
            centerAlpha: 0.35
            middleAlpha: 0.08
        }
    }

    // The wide layout's branding side.
    Rectangle {
        id: brandingSide
        visible: !root.small
        width: root.width / 2
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#1B1640" }
            GradientStop { position: 1; color: "#0A0E2A" }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.height / 5
            spacing: 8
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/assets/icons/movara-icon.png"
                sourceSize: Qt.size(100, 100)
                width: 100
                height: 100
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Theme.displayName
                color: "white"
                font.pixelSize: 40
                font.bold: true
            }
        }
    }
    Rectangle {
        visible: !root.small
        x: root.width / 2
        width: root.width / 2
        height: root.height
        color: "#121212"
    }

    Flickable {
        id: scroller
        objectName: "paneScroller"
        x: root.small ? 32 : root.width / 2 + 48
        width: root.small ? root.width - 64 : root.width / 2 - 96
        height: root.height
        contentHeight: Math.max(pane.implicitHeight + 64, height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Loader {
            id: pane
            objectName: "pane"
            width: root.small ? scroller.width : Math.min(scroller.width, 500)
            x: (scroller.width - width) / 2
            y: root.small ? root.height * 0.05 : Math.max(32, (scroller.height - implicitHeight) / 2)
            sourceComponent: root.model.view === MovaraLandingViewModel.Login ? login
                           : root.model.view === MovaraLandingViewModel.Signup ? signup : chooser
            onLoaded: fadeIn.restart()
            NumberAnimation { id: fadeIn; target: pane.item; property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Onboarding

// The start page of the coaching platform. Narrow windows show the current pane over a dark gradient;
// wide ones split into the branding side and a form side. Both read the same pane, so a resize keeps it.
// The page is in the forced dark look.
ThemeBrightnessOverride {
    id: root
    required property MovaraLandingViewModel model
    readonly property bool small: root.model.isSmallLayout(root.width)
    readonly property Theme theme: ThemeBrightnessOverride.theme
    // The narrow layout's panes fill the window below their top gap; the wide one's are as high as they are.
    readonly property real paneHeight: root.small ? root.height * 0.95 : 0

    objectName: "movaraLandingPage"
    Material.theme: Material.Dark

    Binding { target: root.model; property: "window"; value: root.Window.window }

    // The page opens on the chooser. The other panes are named by address only, so that they and the form,
    // field and effect types only they use are compiled when one is first shown, not with the page.
    Component {
        id: chooser
        ChooserPane { model: root.model; large: !root.small; availableHeight: root.paneHeight }
    }

    // The narrow layout's backdrop: a diagonal gradient under two soft glows. Made only in that layout, and
    // by its address: its shapes are laid out as they are made, and their module is read only where it shows.
    // Not while the page has no width yet, as it is made: every page would count as narrow then. Read from the
    // width alone, so that the page's first width does not make it for a moment before `small` follows.
    Loader {
        objectName: "narrowBackdrop"
        anchors.fill: parent
        active: root.width > 0 && root.model.isSmallLayout(root.width)
        visible: active
        Component.onCompleted: setSource("parts/NarrowBackdrop.qml")
    }

    // The wide layout's branding side: the banner under a darkening gradient, the mark near the bottom.
    Item {
        id: brandingSide
        objectName: "brandingSide"
        visible: !root.small
        width: root.width / 2
        height: root.height
        Image {
            objectName: "banner"
            anchors.fill: parent
            source: root.model.bannerSource
            fillMode: Image.PreserveAspectCrop
            // Read no larger than the branding side can be on this screen: not the side's own size, as a
            // new size reads the picture again and it would blink while the window is resized.
            sourceSize: root.model.bannerLoadSize(Qt.size(Math.max(Screen.width, root.width) / 2,
                                                          Math.max(Screen.height, root.height)))
            asynchronous: true
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.3) }
                GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.3) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.6) }
            }
        }
        Branding {
            width: parent.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.height / 5
            size: 100
        }
    }
    Rectangle {
        visible: !root.small
        x: root.width / 2
        width: root.width / 2
        height: root.height
        color: root.theme.background00
    }

    Flickable {
        id: scroller
        objectName: "paneScroller"
        x: root.small ? 32 : root.width / 2 + 48
        width: root.small ? root.width - 64 : root.width / 2 - 96
        height: root.height
        contentHeight: Math.max(pane.y + pane.implicitHeight + (root.small ? 0 : 32), height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // Each pane fades in from nothing, so it is made in the background, and the first one once the page
        // has been drawn: the page's first frame waits neither for the pane's texts to be laid out nor for
        // their glyphs, and looks as it would have looked with the pane at no opacity.
        Loader {
            id: pane
            objectName: "pane"
            active: root.model.drawn
            asynchronous: true
            width: root.small ? scroller.width : Math.min(scroller.width, 500)
            x: (scroller.width - width) / 2
            y: root.small ? root.height * 0.05 : Math.max(32, (scroller.height - implicitHeight) / 2)
            readonly property int view: root.model.view
            function show() {
                if (pane.view === MovaraLandingViewModel.Login)
                    pane.setSource("parts/LoginPane.qml", { model: root.model, availableHeight: Qt.binding(() => root.paneHeight) })
                else if (pane.view === MovaraLandingViewModel.Signup)
                    pane.setSource("parts/SignUpPane.qml", { model: root.model, dense: Qt.binding(() => root.small),
                                                            availableHeight: Qt.binding(() => root.paneHeight) })
                else if (pane.view === MovaraLandingViewModel.Link)
                    pane.setSource("parts/SignInLinkPane.qml", { model: root.model, availableHeight: Qt.binding(() => root.paneHeight) })
                else if (pane.view === MovaraLandingViewModel.ResetPassword)
                    pane.setSource("parts/ResetPasswordLandingPane.qml", { model: root.model, availableHeight: Qt.binding(() => root.paneHeight) })
                else
                    pane.sourceComponent = chooser
            }
            onViewChanged: show()
            Component.onCompleted: show()
            onLoaded: fadeIn.restart()
            NumberAnimation { id: fadeIn; target: pane.item; property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Onboarding

// The partner coach's onboarding carousel: four full-screen pages, moved by swiping or by the button bar
// over their bottom. Its own fonts: Montserrat for the headings (the theme's font where it is not
// installed) and Open Sans for the texts.
Page {
    id: root
    required property Jory5OnboardingViewModel model

    FontLoader { id: headingBold; source: root.model.headingFontSources[0] ?? "" }
    FontLoader { id: headingHeavy; source: root.model.headingFontSources[1] ?? "" }
    readonly property string headingFamily: headingHeavy.status === FontLoader.Ready ? headingHeavy.font.family
                                                                                      : Theme.displayMedium.font.family
    readonly property font headingFont: Qt.font({family: root.headingFamily, pixelSize: 38, weight: Font.Black,
                                                 letterSpacing: -1})
    readonly property font bodyFont: Qt.font({family: "Open Sans", pixelSize: 16, weight: Font.DemiBold})

    background: Rectangle { color: Theme.background00 }

    ListView {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        highlightMoveVelocity: -1
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.model.pages
        currentIndex: root.model.currentIndex
        onCurrentIndexChanged: root.model.currentIndex = pager.currentIndex
        delegate: Loader {
            id: slot
            required property var modelData
            required property int index
            objectName: "carouselPage" + slot.index
            width: pager.width
            height: pager.height
            sourceComponent: slot.modelData.isOverview ? overview : information
            Component {
                id: overview
                Jory5OverviewPage {
                    page: slot.modelData
                    model: root.model
                    headingFont: root.headingFont
                    bodyFont: root.bodyFont
                }
            }
            Component {
                id: information
                Jory5InformationPage {
                    page: slot.modelData
                    model: root.model
                    headingFont: root.headingFont
                    bodyFont: root.bodyFont
                }
            }
        }
    }

    Jory5ButtonBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        model: root.model
    }
}

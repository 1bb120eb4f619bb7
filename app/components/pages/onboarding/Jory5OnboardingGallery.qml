import QtQuick
import Movara.Onboarding

// The partner carousel for the page preview: --set startPage=N shows page N.
Item {
    id: root
    property int startPage: 0

    Jory5OnboardingGalleryState { id: gallery }

    onStartPageChanged: gallery.page.currentIndex = root.startPage

    Jory5OnboardingPage {
        anchors.fill: parent
        model: gallery.page
    }
}

import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Onboarding

// One of the carousel's later pages: the heading, on "The Big 5" the exercises, the claims and the link
// to the partner's page.
Rectangle {
    id: root
    required property var page
    required property Jory5OnboardingViewModel model
    required property font headingFont
    required property font bodyFont

    color: Theme.background00

    Flickable {
        anchors.fill: parent
        anchors.margins: 8
        anchors.bottomMargin: 80
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            Jory5PageHeading {
                width: content.width
                heading: root.page.heading
                subheading: root.page.subheading
                headingFont: root.headingFont
                bodyFont: root.bodyFont
            }
            Item { width: 1; height: 16 }
            Jory5ExerciseCarousel {
                width: content.width
                visible: root.page.showsExercises
                height: visible ? 300 : 0
                exercises: root.model.exercises
            }
            Jory5BulletList {
                width: content.width
                bullets: root.page.bullets
                icon: root.page.bulletIcon
                bodyFont: root.bodyFont
            }
            Button {
                objectName: "learnMoreButton"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                font.capitalization: Font.MixedCase
                text: root.model.learnMoreText
                Material.foreground: Theme.text
                onClicked: root.model.learnMore()
            }
        }
    }
}

import QtQuick
import Movara.Shared

// A band along the bottom edge fading from transparent to the page background, so content that scrolls
// under the continue button fades out. It takes no pointer events.
Rectangle {
    objectName: "continueGradient"
    height: 120
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.rgba(Theme.background00.r, Theme.background00.g, Theme.background00.b, 0) }
        GradientStop { position: 0.6; color: Theme.background00 }
        GradientStop { position: 1; color: Theme.background00 }
    }
}

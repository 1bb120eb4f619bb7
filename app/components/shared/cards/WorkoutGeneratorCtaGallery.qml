import QtQuick
import Movara.Shared

// The workout generator card for the page preview, on the routine list's background: --set edition=TOLVERN
// shows that edition's texts.
Rectangle {
    id: root
    property alias edition: gallery.edition

    color: Theme.background00

    WorkoutGeneratorCtaGalleryState { id: gallery }

    WorkoutGeneratorCta {
        x: 16
        y: 16
        width: Math.min(root.width - 32, 720)
        model: gallery.card
    }
}

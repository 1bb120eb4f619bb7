import QtQuick
import QtQuick.Window
import Movara.Shared

// The large heading of the sign-in and sign-up pages, light on the pages' dark backdrop in both brightnesses.
Column {
    id: root
    required property string title

    Item { width: 1; height: (root.Window.height > 0 ? root.Window.height : 0) * 0.05 }
    Heading {
        objectName: "landingHeading"
        width: root.width
        text: root.title
        fontSize: 30
        fontWeight: Font.Bold
        color: Theme.darkText
    }
    Item { width: 1; height: Theme.spacing.xxl }
}

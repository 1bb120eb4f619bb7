import QtQuick
import Movara.Shared
import Movara.Onboarding

// A carousel page's heading over its subheading, both centred, 24 around them.
Column {
    id: root
    required property string heading
    required property string subheading
    required property font headingFont
    required property font bodyFont

    padding: 24
    spacing: 4

    Text {
        objectName: "heading"
        width: root.width - 2 * root.padding
        text: root.heading
        font: root.headingFont
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "subheading"
        width: root.width - 2 * root.padding
        text: root.subheading
        font: root.bodyFont
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}

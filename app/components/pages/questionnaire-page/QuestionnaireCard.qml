import QtQuick
import QtQuick.Controls
import Movara.Shared

// The frame of one question, as tall as its content: the header (or else the centred title), the centred
// description, the subtitle, the answer control and the footer, each only when given. The views are
// Components so that an absent one takes no room.
Column {
    id: root
    property string title
    property Component header: null
    property Component subtitle: null
    property Component input: null
    property string description
    property Component footer: null

    spacing: Theme.spacing.m

    Loader {
        objectName: "cardHeader"
        width: root.width
        active: root.header !== null
        visible: active
        sourceComponent: root.header
    }
    Label {
        objectName: "cardTitle"
        width: root.width
        visible: root.header === null && root.title.length > 0
        text: root.title
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Label {
        objectName: "cardDescription"
        width: root.width
        visible: root.description.length > 0
        text: root.description
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Loader {
        objectName: "cardSubtitle"
        width: root.width
        active: root.subtitle !== null
        visible: active
        sourceComponent: root.subtitle
    }
    Loader {
        objectName: "cardInput"
        width: root.width
        active: root.input !== null
        sourceComponent: root.input
    }
    Loader {
        objectName: "cardFooter"
        width: root.width
        active: root.footer !== null
        visible: active
        sourceComponent: root.footer
    }
}

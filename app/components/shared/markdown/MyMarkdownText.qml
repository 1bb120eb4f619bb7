import QtQuick
import Movara.Shared

// The one Markdown view: formatted text with the app's style sheet, linked pictures from the disk cache and
// linked videos as silent players. As tall as its content; it never scrolls by itself.
Column {
    id: root
    required property string text
    // The paragraph style; null keeps the theme's body style at 90 % of the text colour.
    property var style: null
    property bool rawMarkdown: false
    property bool hideLeadingHeading: false
    property bool selectable: false
    // Post bodies come from other members: their links show but do not open.
    property bool linksTappable: true

    readonly property MarkdownTextModel model: renderer

    MarkdownTextModel {
        id: renderer
        text: root.text
        rawMarkdown: root.rawMarkdown
        hideLeadingHeading: root.hideLeadingHeading
        baseFont: root.style ? root.style.font : Theme.bodyMedium.font
        baseColor: root.style ? root.style.color : Qt.alpha(Theme.text, 0.9)
        textColor: Theme.text
        textAlphaColor: Theme.textAlpha
        accentColor: Theme.primaryAccent
        headingFamily: Theme.titleLarge.font.family
    }

    Repeater {
        objectName: "markdownSegments"
        model: renderer.segments
        delegate: Loader {
            required property var modelData
            width: root.width
            sourceComponent: modelData.kind === "text" ? textSegment
                           : modelData.kind === "video" ? videoSegment : imageSegment
            onLoaded: item.segment = modelData
        }
    }

    Component {
        id: textSegment
        TextEdit {
            property var segment
            objectName: "markdownBody"
            readOnly: true
            // A text edit takes every press on it; one with nothing to select or open lets presses through
            // to what it stands on (a card that opens its program, say).
            enabled: root.selectable || (root.linksTappable && segment !== undefined && segment.hasLinks === true)
            selectByMouse: root.selectable
            activeFocusOnPress: root.selectable
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            text: segment ? segment.html : ""
            color: Theme.text
            selectionColor: Qt.alpha(Theme.primaryAccent, 0.4)
            onLinkActivated: link => { if (root.linksTappable) renderer.tapLink(link) }
            HoverHandler {
                cursorShape: parent.hoveredLink.length > 0 && root.linksTappable ? Qt.PointingHandCursor
                           : root.selectable ? Qt.IBeamCursor : Qt.ArrowCursor
            }
        }
    }
    // Pictures and videos are made from files of their own, compiled when a text first shows one: the
    // many texts without them (every dialog's message among them) never load the media views and players.
    Component {
        id: imageSegment
        Loader {
            property var segment
            source: "MarkdownImageSegment.qml"
            onLoaded: item.segment = Qt.binding(() => segment)
        }
    }
    Component {
        id: videoSegment
        Loader {
            property var segment
            source: "MarkdownVideoSegment.qml"
            onLoaded: item.segment = Qt.binding(() => segment)
        }
    }
}

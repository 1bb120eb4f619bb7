import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Movara.Shared

// The cells of one row, after its optional leading picture, then its checkbox and its actions menu. Both
// list views use it; `list` is the view model, which knows the columns, the actions and the selection.
// A table shows many rows at once: the row places its few parts itself rather than through a layout, its
// cells are a strip that the columns' shares place, the leading picture is made only where the row shows
// one, the checkbox and the button of the menu are one painted item each that a placeholder row hides
// rather than makes anew, the disc, the box and the menu's dots are pictures that all rows share, and the
// menu itself is made only when it is opened.
Item {
    id: root
    required property QtObject list
    required property int index
    required property string itemId
    required property var cells
    required property var leading
    required property bool selected
    required property bool isPlaceholder
    property bool showCheckbox: true
    /// Draws the cells that are maps with "custom"; see ListCell.
    property Component customCell: null

    opacity: root.isPlaceholder ? 0.3 : 1

    // A picture address fills a 100-pixel leading column; a map gives a round picture ("avatar") or a round
    // badge with a symbol ("icon" and "color"), or a framed 16:9 picture ("picture") with the symbol ("icon")
    // standing in while it loads and when it fails.
    readonly property bool leadingObject: root.leading !== null && typeof root.leading === "object"
    readonly property bool leadingFramed: root.leadingObject && !!root.leading.picture
    readonly property bool leadingMap: root.leadingObject && !root.leadingFramed
    readonly property bool leadingAvatar: root.leadingMap && !!root.leading.avatar
    readonly property bool leadingPicture: typeof root.leading === "string" && root.leading.length > 0

    // The gap between the row's parts, and what each shown part takes.
    readonly property real gap: 5
    readonly property bool menuShown: menu.item !== null && !root.isPlaceholder
    readonly property real menuWidth: root.menuShown ? menu.item.implicitWidth : 0
    readonly property bool leadingShown: root.leadingPicture || root.leadingObject
    readonly property real leadingWidth: root.leadingPicture ? 100 : root.leadingFramed ? Math.round(50 * 16 / 9) : 50
    readonly property real leadingHeight: root.leadingPicture ? 40 : 50
    readonly property real leadingRight: root.leadingShown ? root.leadingWidth + (root.leadingPicture ? 0 : Theme.spacing.s) + root.gap : 0
    readonly property real trailingLeft: checkbox.visible ? checkbox.x - root.gap
                                                          : root.width - root.menuWidth - (root.menuShown ? root.gap : 0)

    // A row's height is its tallest part: 50 pixels, 54 with a round or framed picture.
    implicitHeight: Math.max(root.leadingShown ? root.leadingHeight + (root.leadingPicture ? 0 : 4) : 0,
                             checkbox.visible ? checkbox.implicitHeight : 0,
                             root.menuShown ? menu.item.implicitHeight : 0)

    // Each kind of leading part stands in the leading column, centred on the row.
    ListRowPart {
        id: leadingPart
        active: root.leadingShown
        component: root.leadingPicture ? picturePart : root.leadingFramed ? framedPart
                   : root.leadingAvatar ? (root.leading.icon ? avatarSymbolPart : avatarPart)
                   : root.leadingMap ? badgePart : null
    }
    // A symbol of the leading part (a badge's, a picture's stand-in), centred, as the symbol font draws it: one
    // painted picture that the rows showing it share, where a text item lays the symbol out in every row.
    component LeadingSymbol: SymbolFace {
        property real size: 24
        anchors.centerIn: parent
        width: size
        height: size
        font.family: "Material Icons"
        font.pixelSize: size
    }
    // The round leading disc, in the tone of the row's leading map ("color", faint behind a symbol), one
    // painted disc that the rows share. An inline component does not see the row's names: it is given the map.
    component Badge: RoundBadge {
        required property var leading
        readonly property color tone: leading.color !== undefined ? leading.color : Theme.background10
        objectName: "rowLeadingBadge"
        color: leading.icon ? Qt.rgba(tone.r, tone.g, tone.b, 0.2) : Theme.background10
    }
    Component {
        id: picturePart
        // Through the disk cache, decoded at the size it is shown at.
        ListRowPicture {
            objectName: "rowLeadingPicture"
            y: (root.height - height) / 2
            width: root.leadingWidth
            height: root.leadingHeight
            url: root.isPlaceholder ? "" : root.leading
        }
    }
    Component {
        id: framedPart
        Rectangle {
            objectName: "rowLeadingFramed"
            y: (root.height - height) / 2
            width: root.leadingWidth
            height: root.leadingHeight
            radius: 8
            // The icon badge's tone, so that rows with and without a picture look alike.
            color: Qt.rgba(Theme.background10.r, Theme.background10.g, Theme.background10.b, 0.2)
            clip: true
            ListRowPicture {
                id: framedPicture
                objectName: "rowLeadingFramedPicture"
                anchors.fill: parent
                url: root.isPlaceholder ? "" : root.leading.picture
                visible: status === Image.Ready
            }
            LeadingSymbol {
                objectName: "rowLeadingFallbackIcon"
                visible: framedPicture.status !== Image.Ready && !!root.leading.icon
                text: visible ? root.leading.icon : ""
                size: 24
                color: Theme.text
            }
        }
    }
    // A person's picture and its stand-in are made only in rows that show one, a symbol only in rows that
    // have one: a badge with a symbol (every row of a lecture table) pays for no picture, a person's row
    // (every row of a members table) for no symbol.
    Component {
        id: badgePart
        Badge {
            id: badge
            y: (root.height - height) / 2
            width: root.leadingWidth
            height: root.leadingHeight
            leading: root.leading
            LeadingSymbol {
                visible: !!root.leading.icon
                text: visible ? root.leading.icon : ""
                size: 20
                // Without a colour of its own the symbol takes the text's, on the neutral disc.
                color: root.leading.color !== undefined ? badge.tone : Theme.text
            }
        }
    }
    // A person's picture, and until it is there (and offline, where it never comes) the person's symbol; a
    // placeholder row shows the disc alone.
    component Avatar: Badge {
        id: face
        required property bool blank
        clip: true
        // A picture of its own rather than a rounded image: a table shows one in every row, and the rounded
        // image's mask and stand-in cost a row more than the picture itself. The software renderer clips to
        // the disc's square; the others mask the picture to the disc, with a disc made only there.
        Image {
            id: avatar
            objectName: "rowAvatar"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            source: face.blank ? "" : face.leading.avatar
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
            layer.effect: OpacityMask {
                maskSource: disc
                Rectangle {
                    id: disc
                    anchors.fill: parent
                    radius: width / 2
                    visible: false
                }
            }
        }
        SymbolFace {
            objectName: "rowAvatarFallback"
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: !face.blank && avatar.status !== Image.Ready
            text: "person"
            font.family: "Material Icons"
            font.pixelSize: 24
            color: Theme.textAlpha
        }
    }
    Component {
        id: avatarPart
        Avatar {
            y: (root.height - height) / 2
            width: root.leadingWidth
            height: root.leadingHeight
            leading: root.leading
            blank: root.isPlaceholder
        }
    }
    // A symbol as well is rare on a picture: only the rows that have one make it.
    Component {
        id: avatarSymbolPart
        Avatar {
            id: avatarBadge
            y: (root.height - height) / 2
            width: root.leadingWidth
            height: root.leadingHeight
            leading: root.leading
            blank: root.isPlaceholder
            LeadingSymbol {
                text: root.leading.icon
                size: 20
                color: root.leading.color !== undefined ? avatarBadge.tone : Theme.text
            }
        }
    }
    ListCellStrip {
        id: strip
        x: root.leadingRight
        width: Math.max(0, root.trailingLeft - x)
        height: root.height
        columns: root.list.columns
        cells: root.cells ? root.cells : []
        blank: root.isPlaceholder
        // The plain texts, those with a second line and those with pills in one node where the renderer
        // allows, as the plain and the subtitled cells below and ListCell would draw them.
        paintsTexts: true
        font: Theme.bodyMedium.font
        emphasisedFont: Theme.titleMedium.font
        textColor: Theme.text
        subtitleFont: Theme.bodySmall.font
        subtitleColor: Theme.mutedText
        pill: Component {
            ListCellChip {}
        }
        pillSpacing: Theme.spacing.xs
        pillsGap: Theme.spacing.s
        cell: Component {
            ListCell { customCell: root.customCell }
        }
        // The owner's view of its own cells, made by the strip without a cell around it.
        customCell: root.customCell
        // A cell that is a text alone (a name in bold too) is that text, as ListCell would draw it.
        plainCell: Component {
            Text {
                required property var cell
                property bool emphasised: false
                objectName: "cellText"
                text: cell ?? ""
                color: Theme.text
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font: emphasised ? Theme.titleMedium.font : Theme.bodyMedium.font
            }
        }
        // A text with a second line under it (a title and its contact) is those two texts, as ListCell would
        // draw them; a placeholder row hides them rather than empties them.
        subtitledCell: Component {
            Item {
                id: subtitled
                required property string cell
                property string subtitle
                property bool emphasised: false
                property bool blank: false
                Text {
                    id: subtitledText
                    objectName: "cellText"
                    visible: !subtitled.blank
                    y: (subtitled.height - subtitledText.height - subtitledLine.height) / 2
                    width: subtitled.width
                    text: subtitled.cell
                    color: Theme.text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: subtitled.emphasised ? Theme.titleMedium.font : Theme.bodyMedium.font
                    Text {
                        id: subtitledLine
                        objectName: "cellSubtitle"
                        y: subtitledText.height
                        width: subtitled.width
                        text: subtitled.subtitle
                        color: Theme.mutedText
                        elide: Text.ElideRight
                        font: Theme.bodySmall.font
                    }
                }
            }
        }
    }
    ListCheckBox {
        id: checkbox
        objectName: "rowCheckbox"
        x: root.width - root.menuWidth - (root.menuShown ? root.gap : 0) - width
        y: (root.height - height) / 2
        width: implicitWidth
        height: implicitHeight
        visible: root.showCheckbox && !root.isPlaceholder
        checked: root.selected
        onClicked: root.list.toggleItemSelection(root.itemId)
    }
    // Made only in lists that have row actions; a placeholder row hides it rather than makes it anew.
    ListRowPart {
        id: menu
        active: root.list.actionLabels.length > 0
        component: menuButtonPart
    }
    Component {
        id: menuButtonPart
        // The dots and the hover and focus halo, one painted item whose look the rows share.
        SymbolButton {
            id: menuButton
            objectName: "rowMenuButton"
            x: root.width - width
            y: (root.height - height) / 2
            visible: root.menuShown
            // The header keeps this place for it; the row's own margin makes up the rest.
            implicitWidth: Theme.spacing.xxl - Theme.spacing.s
            implicitHeight: 40
            text: "\u22ee"
            font: Theme.titleMedium.font
            color: Theme.text
            tint: Theme.textAlpha
            tintSize: 28
            Accessible.role: Accessible.Button
            Accessible.name: "\u22ee"
            Accessible.focusable: true
            Accessible.onPressAction: menuButton.openMenu()
            onClicked: menuButton.openMenu()
            function openMenu() {
                const menu = actionsMenu.createObject(menuButton)
                menu.closed.connect(menu.destroy)
                menu.open()
            }
        }
    }
    Component {
        id: actionsMenu
        Menu {
            Repeater {
                model: root.list.actionLabels
                delegate: MenuItem {
                    required property string modelData
                    required property int index
                    objectName: "rowAction"
                    text: modelData
                    onTriggered: root.list.triggerAction(root.index, index)
                }
            }
        }
    }
}

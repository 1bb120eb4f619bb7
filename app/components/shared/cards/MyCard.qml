import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// The one card frame of the interface: a rounded, filled box around its content, optionally outlined,
// raised, painted with a gradient or tappable as a whole. The card is as large as its content plus the
// margin unless its parent sizes it.
Item {
    id: root
    default property alias content: body.data
    property color color: Theme.background10
    property real elevation: 0
    // The corner radius; undefined keeps the default of 20.
    property var radius: undefined
    // Explicit corners {topLeft, topRight, bottomLeft, bottomRight}; they replace the radius entirely.
    property var borderRadius: null
    property real borderWidth: 0
    property color borderColor: "transparent"
    property real margin: 0
    // Makes the whole card a button: `tapped` fires for a tap anywhere on it that no control inside takes.
    property bool tappable: false
    property Gradient gradient: null
    // Rounds the corners only inside a width-constrained responsive column.
    property bool responsiveRadius: false
    // With an alignment (Qt.AlignTop | Qt.AlignRight, ...) a card given more room than its content keeps its
    // content's size and sits at that place of the room; without one it fills the room.
    property var alignment: undefined

    // The container state is looked up only for a responsive card: its attached object follows every parent up
    // to the container, which in a deep list costs more than the rest of the card's frame.
    readonly property real cornerRadius: KitRules.cardRadius(root.responsiveRadius,
                                                             root.responsiveRadius
                                                             && ResponsiveContainerState.widthConstrained,
                                                             root.radius)
    // Rounded clipping needs a shader; the software renderer clips to the rectangle. Until the card is in a
    // window the renderer is unknown, and the shader layers wait for it rather than being made and dropped.
    readonly property bool roundClip: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    signal tapped()

    implicitWidth: body.childrenRect.width + 2 * root.margin
    implicitHeight: body.childrenRect.height + 2 * root.margin

    Item {
        id: frame
        objectName: "cardFrame"
        readonly property bool aligned: root.alignment !== undefined && root.alignment !== null
        readonly property real room: root.width - 2 * root.margin
        readonly property real roomHeight: root.height - 2 * root.margin
        width: aligned ? Math.min(room, body.childrenRect.width) : room
        height: aligned ? Math.min(roomHeight, body.childrenRect.height) : roomHeight
        x: root.margin + (!aligned ? 0 : (root.alignment & Qt.AlignRight) ? room - width
                          : (root.alignment & Qt.AlignHCenter) ? (room - width) / 2 : 0)
        y: root.margin + (!aligned ? 0 : (root.alignment & Qt.AlignBottom) ? roomHeight - height
                          : (root.alignment & Qt.AlignVCenter) ? (roomHeight - height) / 2 : 0)

        CardShape {
            id: shape
            objectName: "cardShape"
            anchors.fill: parent
            color: root.color
            radius: root.cornerRadius
            corners: root.borderRadius
            layer.enabled: root.elevation > 0 && root.roundClip
            layer.effect: DropShadow {
                radius: 2 * root.elevation
                verticalOffset: root.elevation / 2
                color: Qt.rgba(0, 0, 0, 0.25)
            }
        }

        MouseArea {
            objectName: "cardTapArea"
            anchors.fill: parent
            enabled: root.tappable
            cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.tapped()
        }

        Item {
            id: clipped
            anchors.fill: parent
            clip: !root.roundClip
            layer.enabled: root.roundClip
            layer.effect: OpacityMask {
                maskSource: CardShape {
                    width: clipped.width
                    height: clipped.height
                    color: "white"
                    radius: root.cornerRadius
                    corners: root.borderRadius
                }
            }

            Rectangle {
                anchors.fill: parent
                visible: root.gradient !== null
                gradient: root.gradient
            }
            Item {
                id: body
                objectName: "cardBody"
                anchors.fill: parent
            }
        }

        // The outline stays above the content, so a picture at the edge does not cover it. Made only for a
        // card with a border: most cards have none, and an idle outline costs as much to make as the fill.
        Loader {
            anchors.fill: parent
            active: root.borderWidth > 0
            sourceComponent: CardShape {
                objectName: "cardOutline"
                color: "transparent"
                radius: root.cornerRadius
                corners: root.borderRadius
                borderWidth: root.borderWidth
                borderColor: root.borderColor
            }
        }
    }
}

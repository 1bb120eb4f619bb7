import QtQuick
import Movara.Shared

// One square close-up card per body region that holds any of the four lists' muscles, each optionally
// followed by the region's involved muscles with their colour dots, most involved first. The cards flow onto
// several lines with `wrap`, else stand in one row. A tap on a card opens the full-screen figures.
Item {
    id: root
    property real cardWidth: 100
    property real cardHeight: 100
    property bool imageOnly: false
    property bool hideMuscleList: false
    property var femaleOverride: undefined
    property bool wrap: false
    property var radius: undefined
    property var cardColor: undefined
    property var primaryMuscleGroups: []
    property var secondaryMuscleGroups: []
    property var primaryStretchedMuscleGroups: []
    property var secondaryStretchedMuscleGroups: []
    readonly property Theme theme: ThemeBrightnessOverride.theme
    readonly property bool female: AnatomyDocuments.useFemaleAssets(root.femaleOverride)
    // The cards with their muscle lists; without the lists only their drawings are made.
    readonly property var cards: root.imageOnly ? []
                                                : AnatomyDocuments.detailCards(root.primaryMuscleGroups,
                                                                               root.secondaryMuscleGroups,
                                                                               root.primaryStretchedMuscleGroups,
                                                                               root.secondaryStretchedMuscleGroups,
                                                                               root.female, root.theme.dark)
    readonly property var documents: !root.imageOnly ? []
                                                     : AnatomyDocuments.detailDocuments(root.primaryMuscleGroups,
                                                                                        root.secondaryMuscleGroups,
                                                                                        root.primaryStretchedMuscleGroups,
                                                                                        root.secondaryStretchedMuscleGroups,
                                                                                        root.female, root.theme.dark)
    readonly property int cardCount: root.imageOnly ? root.documents.length : root.cards.length

    // One line of cards; a wrapping view given less room flows onto more lines.
    implicitWidth: root.cardCount > 0 ? root.cardCount * (root.cardWidth + 8) - 8 : 0
    implicitHeight: root.imageOnly ? strip.implicitHeight : flow.implicitHeight

    // Opens the full-screen figures; its opener is made on the first tap only, so that a list of many
    // views holds none.
    function openFullscreen() {
        if (!root.opener) {
            const made = Qt.createComponent("FullscreenAnatomyOpener.qml").createObject(root)
            // Bound afterwards: bindings among a new object's initial properties reach `var` ones as functions.
            made.female = Qt.binding(function() { return root.female })
            made.primaryMuscleGroups = Qt.binding(function() { return root.primaryMuscleGroups })
            made.secondaryMuscleGroups = Qt.binding(function() { return root.secondaryMuscleGroups })
            made.primaryStretchedMuscleGroups = Qt.binding(function() { return root.primaryStretchedMuscleGroups })
            made.secondaryStretchedMuscleGroups = Qt.binding(function() { return root.secondaryStretchedMuscleGroups })
            root.opener = made
        }
        root.opener.show()
    }
    property var opener: null

    // Cards without their muscle lists are all drawn by one item: lists show such a view in every row.
    AnatomyCardStrip {
        id: strip
        objectName: "anatomyDetailCards"
        visible: root.imageOnly
        width: root.wrap ? root.width : implicitWidth
        height: implicitHeight
        documents: root.documents
        cardWidth: root.cardWidth
        cardHeight: root.cardHeight
        wrap: root.wrap
        cardColor: root.cardColor !== undefined ? root.cardColor : Theme.background05
        radius: root.radius !== undefined ? root.radius : root.cardHeight * 0.2
        onTapped: root.openFullscreen()
    }

    // Each card is a single drawn item (its rounded box and the drawing, kept as one image) over its
    // muscle list.
    Loader {
        id: flow
        active: !root.imageOnly
        visible: active
        sourceComponent: Component {
            // A grid rather than a flow: wrapped lines stand 16 apart, the cards within a line 8.
            Grid {
                objectName: "anatomyDetailGrid"
                columns: root.wrap ? Math.max(1, Math.floor((root.width + 8) / (root.cardWidth + 8)))
                                   : Math.max(1, root.cardCount)
                columnSpacing: 8
                rowSpacing: 16
                Repeater {
                    model: root.cards
                    delegate: Column {
                        id: regionCard
                        required property var modelData
                        width: root.cardWidth
                        AnatomyDrawing {
                            objectName: "anatomyDetailCard"
                            width: root.cardWidth
                            height: root.cardHeight
                            cardColor: root.cardColor !== undefined ? root.cardColor : Theme.background05
                            radius: root.radius !== undefined ? root.radius : root.cardHeight * 0.2
                            document: regionCard.modelData.document
                            TapHandler { onTapped: root.openFullscreen() }
                        }
                        Item { width: 1; height: 4 }
                        Repeater {
                            model: root.hideMuscleList ? [] : regionCard.modelData.muscles
                            delegate: Row {
                                required property var modelData
                                objectName: "anatomyDetailMuscle"
                                x: 4
                                width: root.cardWidth - 4
                                spacing: 4
                                Rectangle {
                                    width: 8
                                    height: 8
                                    radius: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: parent.modelData.color
                                }
                                Text {
                                    width: parent.width - 12
                                    text: parent.modelData.text
                                    font: Theme.bodySmall.font
                                    color: Theme.text
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The frame the three configuration list pages share: the title bar with its actions, the category strip or
// the search field under it, and the list of category and ability cards.
Rectangle {
    id: root
    required property AbilityConfigListViewModel model
    readonly property bool iconActions: root.model.kind === AbilityConfigListViewModel.Phase

    color: Theme.background00

    // A line that the category strip paints, as a screen reader reads it, where the strip shows it.
    component ReadLine: Item {
        id: readLine
        required property rect line
        /// Where the line's tile starts.
        required property real tileX
        required property string text
        x: readLine.line.x - readLine.tileX
        y: readLine.line.y
        width: readLine.line.width
        height: readLine.line.height
        Accessible.role: Accessible.StaticText
        Accessible.name: readLine.text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.s
            ToolButtonPlace {
                objectName: "back"
                symbol: "arrow_back"
                name: Texts.app.general.goBack
                onClicked: root.model.leave()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                // Texts whose shaped lines and drawn pixels are kept from one opening to the next.
                CardText {
                    objectName: "pageTitle"
                    Layout.fillWidth: true
                    centred: true
                    elides: true
                    text: root.model.title
                    font.pixelSize: Theme.titleMedium.font.pixelSize
                    font.bold: true
                    color: Theme.text
                }
                CardText {
                    objectName: "pageSubtitle"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    centred: true
                    text: root.model.subtitle
                    font: Theme.bodySmall.font
                    color: Theme.text
                }
            }
            Repeater {
                model: root.iconActions ? [["reset", "restart_alt", Texts.app.general.reset],
                                           ["help", "help_outline", Texts.app.general.help],
                                           ["search", "search", Texts.app.navigation.search]] : []
                delegate: ToolButtonPlace {
                    required property var modelData
                    objectName: modelData[0]
                    symbol: modelData[1]
                    name: modelData[2]
                    onClicked: root.model.menu(["reset", "help", "search"].indexOf(modelData[0]))
                }
            }
            // Drawn as the bar's other buttons are until it is first pointed at, focused or pressed: the
            // menu is seldom opened, and a tool button's style costs the opening more than its symbol.
            ToolButtonPlace {
                id: menuButton
                objectName: "menu"
                symbol: "more_vert"
                // The button has no name of its own: its symbol says what it does.
                name: ""
                visible: !root.iconActions
                // The menu and its entries are made on the first tap: most visits never open it.
                onClicked: {
                    menu.active = true
                    menu.item.open()
                }
                // A child of the place itself rather than of its look, which hides once the button is made:
                // the menu opens where the place stands.
                Loader {
                    id: menu
                    parent: menuButton
                    active: false
                    sourceComponent: KitMenu {
                        objectName: "pageMenu"
                        Repeater {
                            model: root.model.menuEntries
                            delegate: MenuItem {
                                required property string modelData
                                required property int index
                                objectName: "menuEntry" + index
                                text: modelData
                                onTriggered: root.model.menu(index)
                            }
                        }
                    }
                }
            }
            ToolButtonPlace {
                objectName: "done"
                symbol: "check"
                name: Texts.app.general.done
                onClicked: root.model.done()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: root.model.searchMode ? search.implicitHeight + Theme.spacing.s
                                    : (root.model.kind === AbilityConfigListViewModel.Program ? 57 : 54)
            Flickable {
                id: strip
                objectName: "categoryStrip"
                anchors.fill: parent
                visible: !root.model.searchMode
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                contentWidth: tiles.implicitWidth
                contentHeight: height
                CategoryStrip {
                    id: tiles
                    objectName: "categoryTiles"
                    width: implicitWidth
                    height: strip.height
                    tiles: root.model.categories
                    currentIndex: root.model.currentCategory
                    titleFont.pixelSize: 14
                    titleFont.bold: true
                    detailFont: Theme.bodySmall.font
                    textColor: Theme.text
                    highlightColor: Theme.primaryAccentLight
                    detailOpacity: root.model.kind === AbilityConfigListViewModel.Combined ? 0.5 : 1
                    onTapped: index => root.model.showCategory(index)
                    // The painted texts as a screen reader reads them, made only once one reads.
                    Repeater {
                        model: tiles.screenReaderActive ? tiles.placedTiles : []
                        delegate: Item {
                            id: tileTexts
                            required property var modelData
                            required property int index
                            objectName: "categoryTile" + index
                            x: tileTexts.modelData.box.x
                            width: tileTexts.modelData.box.width
                            height: tileTexts.modelData.box.height
                            ReadLine {
                                line: tileTexts.modelData.titleBox
                                tileX: tileTexts.x
                                text: tileTexts.modelData.title
                            }
                            ReadLine {
                                line: tileTexts.modelData.detailBox
                                tileX: tileTexts.x
                                text: tileTexts.modelData.detail
                            }
                        }
                    }
                }
            }
            // The search bar is made while search mode is on; the query stays with the model.
            Loader {
                id: search
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.spacing.m
                active: root.model.searchMode
                visible: active
                sourceComponent: ColumnLayout {
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        MaterialIcon { name: "search"; color: Theme.text }
                        TextField {
                            objectName: "searchField"
                            Layout.fillWidth: true
                            placeholderText: Texts.program.searchMovementPatterns
                            text: root.model.query
                            onTextEdited: root.model.setQuery(text)
                            Component.onCompleted: forceActiveFocus()
                        }
                        ToolButton {
                            id: closeSearchButton
                            objectName: "closeSearch"
                            background: FirstTouchRipple { control: closeSearchButton; centred: true }
                            contentItem: MaterialIcon { name: "close"; color: Theme.text }
                            onClicked: root.model.toggleSearch()
                        }
                    }
                    Text {
                        objectName: "foundText"
                        text: root.model.foundText
                        font: Theme.bodySmall.font
                        color: Theme.text
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "configList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            // No cards before the page has its width: a card made as the page is made lays itself out again
            // at every width the page's layouts pass through on their way to the page's own. Undefined rather
            // than null until then: the view then takes its model once, where a null first and the cards
            // next would set up its delegate model and its connections twice.
            model: root.width > 0 ? root.model.cards : undefined
            // The room under the last card as a margin rather than a footer: a footer is an item more that the
            // view places and moves again with every card that grows, shrinks or goes.
            bottomMargin: 100
            // Read in the middle: the cards stand in a centred column.
            onContentYChanged: root.model.setFirstVisibleItem(list.indexAt(list.width / 2, list.contentY + 1))
            // Each card stands in the centred column of a wide window itself, rather than in a responsive
            // container of its own: nothing in a card asks for the container, and a row is made for every
            // card that shows.
            // A card knows nothing of its row: a row's index, and a name made of it, would be written again in
            // every card below a row that a query removes. Tests reach a row's card through the list.
            delegate: ConfigListCard {
                id: cardView
                readonly property real column: Responsive.contentWidth(list.width, false)
                objectName: "configCard"
                x: cardView.column > 0 ? (list.width - cardView.column) / 2 : 0
                width: cardView.column > 0 ? cardView.column : list.width
                kind: root.model.kind
            }
        }
    }

    Connections {
        target: root.model
        function onScrollToItem(index) { list.positionViewAtIndex(index, ListView.Beginning) }
        // A view already at its beginning keeps its first row there as the rows before it go: positioning it
        // again would only stop it and fix up a place it has.
        function onFiltered() { if (!list.atYBeginning) list.positionViewAtBeginning() }
        function onScrollStripTo(index) { strip.contentX = tiles.scrollShowing(index, strip.contentX, strip.width) }
    }
    Component.onCompleted: Qt.callLater(root.model.scrollToFocus)

    // The message and dialog layers are made with the page's first message or dialog, and kept: most visits
    // show neither. The host says it is used before it shows its first message, so that the layer is made
    // hidden and the message slides in as every later one does.
    Loader {
        id: messages
        anchors.fill: parent
        active: root.model.snackbars.used
        onLoaded: messages.active = true
        sourceComponent: SnackbarLayer { host: root.model.snackbars }
    }
    Loader {
        id: dialogs
        active: root.model.dialogs.count > 0
        onLoaded: dialogs.active = true
        sourceComponent: DialogLayer { stack: root.model.dialogs }
    }
}

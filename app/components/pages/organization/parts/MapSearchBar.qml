import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The search bar over the map: a raised field, and below it the hits while they are shown. A tapped hit
// moves the map to it and leaves the organisation's place alone.
Column {
    id: root
    required property CoachingMapPageViewModel model
    readonly property var texts: Texts.organization.map

    spacing: 4

    Rectangle {
        width: root.width
        height: 48
        radius: 24
        color: Theme.background00
        border.color: Theme.background10
        RowLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 8 }
            spacing: 8
            MaterialIcon { name: "search"; size: 20; color: Theme.textAlpha }
            TextField {
                id: field
                objectName: "mapSearchField"
                Layout.fillWidth: true
                text: root.model.searchBar.text
                placeholderText: root.texts.searchHint
                placeholderTextColor: Theme.hintText
                font: Theme.inputText.font
                color: Theme.inputText.color
                background: null
                onTextEdited: root.model.setSearchText(field.text)
                onActiveFocusChanged: root.model.setSearchFocused(field.activeFocus)
                TapHandler { enabled: root.model.canShowResults; onTapped: root.model.showResults() }
            }
            BusyIndicator {
                objectName: "mapSearchSpinner"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                padding: 0
                visible: root.model.searchBar.searching
                running: visible
            }
            ToolButton {
                objectName: "mapSearchClear"
                visible: !root.model.searchBar.searching && field.text.length > 0
                ToolTip.visible: hovered
                ToolTip.text: root.texts.clearSearch
                contentItem: MaterialIcon { name: "close"; size: 20; color: Theme.textAlpha }
                onClicked: root.model.clearSearch()
            }
        }
    }
    Rectangle {
        objectName: "mapSearchHits"
        width: root.width
        visible: root.model.resultsShown && root.model.searchBar.hitCount > 0
        height: Math.min(250, hits.contentHeight)
        radius: 12
        color: Theme.background00
        border.color: Theme.background10
        clip: true
        ListView {
            id: hits
            anchors.fill: parent
            model: root.model.searchBar.hits
            delegate: ItemDelegate {
                required property int index
                required property string displayName
                required property string iconName
                objectName: "mapSearchHit" + index
                width: hits.width
                contentItem: RowLayout {
                    spacing: 8
                    MaterialIcon { name: iconName; size: 20; color: Theme.primaryAccent }
                    Text {
                        Layout.fillWidth: true
                        text: displayName
                        font: Theme.bodySmall.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                onClicked: {
                    field.focus = false;
                    root.model.chooseSearchHit(index);
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The content search panel: header, query field with the type filter, the body the model chooses (loading
// rows, nothing found, the results, or the idle hint) and the key hints under a list. Keys go to the model.
FocusScope {
    id: root
    required property GlobalContentSearchDialogViewModel model

    // The dialog frame reads it; the panel keeps to the frame's width on small windows.
    readonly property real dialogWidth: 600

    objectName: "globalContentSearchDialog"
    implicitWidth: root.dialogWidth
    implicitHeight: Math.min(panel.implicitHeight, (root.Window.height || 800) * 0.8)
    width: parent ? parent.width : root.dialogWidth

    Keys.onPressed: (event) => { event.accepted = root.model.keyPressed(event.key, event.isAutoRepeat) }
    Component.onCompleted: Qt.callLater(() => field.forceActiveFocus())

    ColumnLayout {
        id: panel
        width: parent.width
        spacing: 0

        Rectangle {
            objectName: "searchHeader"
            Layout.fillWidth: true
            implicitHeight: 48
            color: Theme.background05
            radius: 12
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.spacing.m; rightMargin: Theme.spacing.m }
                spacing: Theme.spacing.s
                MaterialIcon { name: "search"; size: Theme.sizes.iconSmall; color: Theme.primaryAccent }
                Text {
                    objectName: "searchTitle"
                    Layout.fillWidth: true
                    text: root.model.title
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
                Text {
                    text: root.model.shortcutHint
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            spacing: Theme.spacing.s

            TextField {
                id: field
                objectName: "searchField"
                Layout.fillWidth: true
                text: root.model.query
                placeholderText: root.model.searchHint
                inputMethodHints: Qt.ImhNoPredictiveText
                leftPadding: 40
                background: Rectangle {
                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: field.activeFocus ? Theme.primaryAccent : Theme.foreground
                }
                MaterialIcon {
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    name: "search"
                    size: Theme.sizes.iconSmall
                    color: Theme.textAlpha
                }
                Keys.onPressed: (event) => { event.accepted = root.model.keyPressed(event.key, event.isAutoRepeat) }
                onTextEdited: root.model.setQuery(text)
            }

            Item {
                id: filterButton
                objectName: "filterButton"
                implicitWidth: 44
                implicitHeight: 44
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: root.model.filterActive ? Qt.alpha(Theme.primaryAccent, 0.1) : Theme.foreground
                    border.width: root.model.filterActive ? 1 : 0
                    border.color: Theme.primaryAccent
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "filter_list"
                    size: Theme.sizes.iconSmall
                    color: root.model.filterActive ? Theme.primaryAccent : Theme.textAlpha
                }
                Rectangle {
                    objectName: "filterBadge"
                    visible: root.model.filterActive
                    anchors { right: parent.right; top: parent.top; margins: -4 }
                    width: 18; height: 18; radius: 9
                    color: Theme.primaryAccent
                    Text {
                        anchors.centerIn: parent
                        text: root.model.filterBadge
                        color: "white"
                        font.bold: true
                        font.pixelSize: 11
                    }
                }
                MouseArea {
                    id: filterArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: filterMenu.open()
                }
                ToolTip.visible: filterArea.containsMouse
                ToolTip.text: root.model.filterTooltip
            }
        }

        Loader {
            objectName: "searchBody"
            Layout.fillWidth: true
            Layout.preferredHeight: item ? Math.min(item.implicitHeight, 420) : 0
            sourceComponent: {
                switch (root.model.bodyState) {
                case "loading": return loadingBody;
                case "empty": return emptyBody;
                case "results": return resultsBody;
                default: return idleBody;
                }
            }
        }

        RowLayout {
            objectName: "keyHints"
            visible: root.model.bodyState === "results"
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.m
            spacing: Theme.spacing.l
            Repeater {
                model: root.model.keyHints
                delegate: Row {
                    required property var modelData
                    spacing: Theme.spacing.xs
                    Rectangle {
                        width: keyText.implicitWidth + 12
                        height: 22
                        radius: 4
                        color: Theme.foreground
                        Text { id: keyText; anchors.centerIn: parent; text: modelData.key; font: Theme.labelSmall.font; color: Theme.text }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        font: Theme.bodySmall.font
                        color: Theme.textAlpha
                    }
                }
            }
        }
    }

    Component {
        id: loadingBody
        Column {
            objectName: "searchLoading"
            padding: Theme.spacing.m
            spacing: Theme.spacing.m
            Repeater {
                model: 5
                delegate: Row {
                    spacing: Theme.spacing.m
                    Rectangle { width: 40; height: 40; radius: 8; color: Theme.foreground }
                    Column {
                        spacing: 6
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle { width: 180; height: 12; radius: 4; color: Theme.foreground }
                        Rectangle { width: 120; height: 10; radius: 4; color: Theme.foreground }
                    }
                }
            }
        }
    }

    component CentredHint: ColumnLayout {
        property string icon
        property string title
        property string text
        spacing: Theme.spacing.s
        Item { Layout.preferredHeight: Theme.spacing.l }
        MaterialIcon { Layout.alignment: Qt.AlignHCenter; name: parent.icon; size: 48; color: Theme.textAlpha }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: parent.title
            font: Theme.titleMedium.font
            color: Theme.text
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.xl
            Layout.rightMargin: Theme.spacing.xl
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: parent.text
            font: Theme.bodySmall.font
            color: Theme.textAlpha
        }
        Item { Layout.preferredHeight: Theme.spacing.l }
    }

    Component {
        id: emptyBody
        CentredHint { objectName: "searchEmpty"; icon: "search_off"; title: root.model.emptyTitle; text: root.model.emptyText }
    }
    Component {
        id: idleBody
        CentredHint { objectName: "searchIdle"; icon: "keyboard"; title: root.model.idleTitle; text: root.model.idleText }
    }

    Component {
        id: resultsBody
        ListView {
            id: list
            objectName: "searchResults"
            implicitHeight: contentHeight
            clip: true
            model: root.model.rows
            currentIndex: root.model.highlightedIndex
            highlightFollowsCurrentItem: false
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "searchRow" + index
                width: list.width - (modelData.isCreate ? 2 * Theme.spacing.s : 0)
                x: modelData.isCreate ? Theme.spacing.s : 0
                height: 60
                radius: modelData.isCreate ? 8 : 0
                color: index === root.model.highlightedIndex ? Theme.primaryAccentLight : "transparent"
                border.width: modelData.isCreate ? 1 : 0
                border.color: Qt.alpha(Theme.primaryAccent, 0.2)

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.spacing.m; rightMargin: Theme.spacing.m }
                    spacing: Theme.spacing.m
                    Rectangle {
                        implicitWidth: 40; implicitHeight: 40; radius: 8
                        color: Qt.alpha(row.modelData.color, 0.1)
                        MaterialIcon { anchors.centerIn: parent; name: row.modelData.icon; size: Theme.sizes.iconSmall; color: row.modelData.color }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        RowLayout {
                            spacing: Theme.spacing.xs
                            Rectangle {
                                visible: row.modelData.isCreate
                                implicitWidth: newText.implicitWidth + 8; implicitHeight: 16; radius: 4
                                color: Theme.primaryAccent
                                Text { id: newText; anchors.centerIn: parent; text: Texts.app.contentSearch.newBadge; color: "white"; font.bold: true; font.pixelSize: 10 }
                            }
                            Text {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                text: row.modelData.title
                                font.pixelSize: Theme.bodyMedium.font.pixelSize
                                font.bold: row.modelData.isCreate
                                color: row.modelData.isCreate ? Theme.primaryAccent : Theme.text
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            text: row.modelData.subtitle
                            font: Theme.bodySmall.font
                            color: Theme.textAlpha
                        }
                    }
                    Rectangle {
                        implicitWidth: chipText.implicitWidth + 12; implicitHeight: 20; radius: 10
                        color: row.modelData.color
                        Text { id: chipText; anchors.centerIn: parent; text: row.modelData.chip; color: "white"; font.pixelSize: 11 }
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.model.pick(row.index) }
            }
        }
    }

    KitPopup {
        id: filterMenu
        objectName: "filterMenu"
        parent: filterButton
        y: 40
        x: filterButton.width - width
        width: 260
        padding: Theme.spacing.s
        Connections {
            target: root.model
            function onFilterMenuCloseRequested() { filterMenu.close() }
        }
        contentItem: ColumnLayout {
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    leftPadding: Theme.spacing.s
                    text: root.model.filterTitle
                    font.bold: true
                    color: Theme.text
                }
                Button {
                    objectName: "filterSelectAll"
                    flat: true
                    text: root.model.filterHeaderAction
                    onClicked: root.model.selectAllOrClear()
                }
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.foreground }
            Column {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: root.model.filterRows
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "filterRow" + index
                        width: parent ? parent.width : 0
                        onClicked: root.model.toggleType(index)
                        contentItem: RowLayout {
                            spacing: Theme.spacing.s
                            CheckBox {
                                checked: modelData.checked
                                Material.accent: modelData.color
                                onToggled: root.model.setTypeChecked(index, checked)
                            }
                            Rectangle {
                                implicitWidth: 24; implicitHeight: 24; radius: 6
                                color: Qt.alpha(modelData.color, 0.1)
                                MaterialIcon { anchors.centerIn: parent; name: modelData.icon; size: 16; color: modelData.color }
                            }
                            Text { Layout.fillWidth: true; text: modelData.label; color: Theme.text }
                        }
                    }
                }
            }
        }
    }
}

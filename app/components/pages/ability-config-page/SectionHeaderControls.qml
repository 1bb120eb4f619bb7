pragma Singleton
import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The controls a collapsible section header makes where it is first used, one component each for all
// headers: a component given in each header's own file is an object made with every header.
QtObject {
    // The header's item delegate, which shows the press; screen readers read its text, the header draws it.
    readonly property Component itemDelegate: Component {
        ItemDelegate {
            id: delegate
            required property SectionHeader host
            text: delegate.host.name
            // A tab stop, as the header it stands in.
            focusPolicy: Qt.StrongFocus
            background: FirstTouchRipple {
                control: delegate
                implicitHeight: delegate.host.Material.delegateHeight
            }
            contentItem: Item {}
            onClicked: delegate.host.clicked()
        }
    }
    readonly property Component helpButton: Component {
        HelpItemButton {
            id: help
            required property SectionHeader host
            title: help.host.helpTitle
            helpText: help.host.helpText
        }
    }
}

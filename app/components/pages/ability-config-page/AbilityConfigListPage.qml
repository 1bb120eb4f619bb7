import QtQuick
import Movara.AbilityConfigPage

// The configuration list page over one phase's ability configuration.
ConfigListFrame {
    objectName: "abilityConfigListPage"
}

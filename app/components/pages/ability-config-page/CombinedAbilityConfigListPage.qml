import QtQuick
import Movara.AbilityConfigPage

// The configuration list page over every phase's ability configuration at once.
ConfigListFrame {
    objectName: "combinedAbilityConfigListPage"
}

import QtQuick
import Movara.AbilityConfigPage

// The configuration list page over a schedule's program configuration.
ConfigListFrame {
    objectName: "programConfigListPage"
}

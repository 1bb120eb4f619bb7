import QtQuick
import Movara.Shared

// The smallest heading step.
Heading {
    fontSize: Theme.sizes.heading3
}

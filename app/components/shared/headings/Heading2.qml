import QtQuick
import Movara.Shared

// The middle heading step.
Heading {
    fontSize: Theme.sizes.heading2
}

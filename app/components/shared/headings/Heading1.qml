import QtQuick
import Movara.Shared

// The largest heading step; always one line.
Heading {
    fontSize: Theme.sizes.heading1
}

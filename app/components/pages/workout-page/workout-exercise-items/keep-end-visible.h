#pragma once

class QQuickItem;

namespace movara {

/// Scrolls each scrollable around the item, innermost first, just far enough that the item's far edge is
/// at the viewport's far edge, without animation; an item before or inside the visible area scrolls
/// nothing. False when the item is not shown in a window, and nothing was scrolled.
bool keepEndVisible(QQuickItem *item);

} // namespace movara

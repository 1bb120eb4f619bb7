#pragma once

#include <QString>

namespace movara::markdown {

/// The formatting buttons of the Markdown input, in toolbar order.
enum class MarkdownAction { bold, italic, strikethrough, link, heading, list, code, quote, separator, image };

/// A field's text with its cursor after a formatting step.
struct Formatted {
    QString text;
    int cursor = 0;
    bool operator==(const Formatted &) const = default;
};

/// Wraps the selection between `base` and `extent` (either order) in the action's markup, or inserts empty
/// markup and puts the cursor inside it when nothing is selected. `titleSize` is the heading level (1 to 6).
Formatted applyMarkdownAction(const QString &text, int base, int extent, MarkdownAction action, int titleSize = 1);

} // namespace movara::markdown

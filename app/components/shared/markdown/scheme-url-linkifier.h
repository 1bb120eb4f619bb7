#pragma once

#include <QList>
#include <QString>

namespace movara {

/// One piece of a text as a link detector sees it: plain text, or an address with its display text.
struct LinkElement {
    enum class Kind { Text, Url };
    Kind kind = Kind::Text;
    QString text;
    QString url;

    static LinkElement plain(const QString &text) { return {Kind::Text, text, {}}; }
    static LinkElement address(const QString &url) { return {Kind::Url, url, url}; }
    bool operator==(const LinkElement &) const = default;
};

/// Finds addresses of any scheme written as letters followed by "://" (RFC 3986 scheme syntax), so that the
/// standard web and mail detectors that run after it see only what is left. Trailing sentence punctuation
/// stays text. Whether an address found here may be opened is the link opener's decision, not this one's.
class SchemeUrlLinkifier {
public:
    /// Address elements and elements of other kinds pass through unchanged and in order.
    static QList<LinkElement> parse(const QList<LinkElement> &elements);
};

} // namespace movara

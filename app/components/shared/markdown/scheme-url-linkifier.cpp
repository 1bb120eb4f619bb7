#include "components/shared/markdown/scheme-url-linkifier.h"

#include <QRegularExpression>

namespace movara {

namespace {

void appendSchemeUrls(const QString &text, QList<LinkElement> &out)
{
    static const QRegularExpression pattern(QStringLiteral("^(.*?)([a-zA-Z][a-zA-Z0-9+\\-.]*:\\/\\/\\S+)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression trailingPunctuation(QStringLiteral("[.,!?;:)\\]]+$"));

    // Iterative: a long text full of addresses must not nest one call per address.
    QString rest = text;
    for (bool first = true;; first = false) {
        const auto match = pattern.match(rest);
        if (!match.hasMatch()) {
            if (first || !rest.isEmpty())
                out.append(LinkElement::plain(rest));
            return;
        }
        const QString prefix = match.captured(1);
        QString address = match.captured(2);
        QString after = rest.mid(match.capturedEnd());
        const auto punctuation = trailingPunctuation.match(address);
        if (punctuation.hasMatch()) {
            after.prepend(punctuation.captured(0));
            address.chop(punctuation.capturedLength(0));
        }
        if (!prefix.isEmpty())
            out.append(LinkElement::plain(prefix));
        out.append(LinkElement::address(address));
        rest = after;
    }
}

} // namespace

QList<LinkElement> SchemeUrlLinkifier::parse(const QList<LinkElement> &elements)
{
    QList<LinkElement> out;
    for (const LinkElement &element : elements) {
        if (element.kind == LinkElement::Kind::Text)
            appendSchemeUrls(element.text, out);
        else
            out.append(element);
    }
    return out;
}

} // namespace movara

#include "i18n/text-span.h"

namespace movara {

QString styledMarkup(const RichText &spans)
{
    QString markup;
    for (const TextSpan &span : spans) {
        const QString text = span.text.toHtmlEscaped();
        markup += span.style.isEmpty() ? text : QStringLiteral("<b>") + text + QStringLiteral("</b>");
    }
    return markup;
}

} // namespace movara

#include "components/shared/markdown/markdown-text.view-model.h"

#include "components/shared/markdown/markdown-text.h"
#include "components/shared/media/kit-services.singleton.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"

#include <QVariantMap>

namespace movara {

QVariantList MarkdownTextModel::segments() const
{
    if (!m_dirty)
        return m_segments;
    markdown::Style style{m_baseFont,
                          m_baseColor.isValid() ? m_baseColor : markdown::defaultParagraphColor(m_textColor),
                          m_textColor, m_textAlphaColor, m_accentColor, m_headingFamily};
    m_segments.clear();
    const QString prepared = markdown::prepare(m_text, m_rawMarkdown, m_hideLeadingHeading);
    for (const markdown::Segment &segment : markdown::splitImages(prepared)) {
        switch (segment.kind) {
        case markdown::Segment::Kind::Text: {
            const QString html = markdown::renderHtml(segment.content, style);
            // Only a text with links takes presses: any other lets a tap through to the card it stands on.
            m_segments.append(QVariantMap{{"kind", "text"}, {"html", html}, {"hasLinks", html.contains(QLatin1String("<a href"))}});
            break;
        }
        case markdown::Segment::Kind::Image:
            m_segments.append(QVariantMap{{"kind", "image"}, {"url", segment.content}});
            break;
        case markdown::Segment::Kind::Video:
            m_segments.append(QVariantMap{{"kind", "video"}, {"url", segment.content}});
            break;
        }
    }
    m_dirty = false;
    return m_segments;
}

void MarkdownTextModel::tapLink(const QString &address)
{
    switch (markdown::linkTapAction(address)) {
    case markdown::LinkTap::Nothing:
        return;
    case markdown::LinkTap::InApp:
        // Where an in-app address leads is not settled yet; it never leaves the app.
        log().info("In-app link " + address.mid(int(qstrlen("local"))).toStdString());
        KitServices::current().showError({}, QString::fromLatin1(kNotImplemented));
        return;
    case markdown::LinkTap::External:
        KitServices::current().openLinkOrExplain(address, Texts::instance().app()->openExternally()->cannotOpenLink(),
                                                 Texts::instance().app()->openExternally()->cannotOpenLinkMessage());
        return;
    }
}

} // namespace movara

#include "components/pages/knowledge/tutor-content-builder.h"

#include "components/shared/cards/info-item-view.h"
#include "i18n/translations.generated.h"

#include <QUrl>

namespace movara::knowledge {

namespace {

bool builderNonEmpty(const std::optional<std::string> &text)
{
    return text && !text->empty();
}

std::string withoutBlanksInTitle(std::string text)
{
    std::erase(text, ' ');
    return text;
}

QString builderText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

TutorContentBuilder::TutorContentBuilder(Tutor lecture, bool withActions)
    : m_lecture(std::move(lecture)), m_withActions(withActions)
{
    if (!m_lecture.infoItems)
        return;
    for (const InfoItem &section : *m_lecture.infoItems) {
        m_sections.push_back({&section, false});
        if (section.items)
            for (const InfoItem &sub : *section.items)
                m_sections.push_back({&sub, true});
    }
}

std::optional<TutorContentBuilder::Media> TutorContentBuilder::media() const
{
    // The stand-in shown while a lecture loads draws shapes in the media's place: its address is no one's to fetch.
    if (m_lecture.isSkeleton)
        return std::nullopt;
    const FileAttachment *attachment = m_lecture.attachment ? &*m_lecture.attachment : nullptr;
    std::string url;
    if (attachment && builderNonEmpty(attachment->fileUrl))
        url = *attachment->fileUrl;
    else if (builderNonEmpty(m_lecture.mediaUrl))
        url = *m_lecture.mediaUrl;
    else
        return std::nullopt;
    std::string type = attachment && attachment->fileType ? *attachment->fileType : m_lecture.mediaType.value_or("image");
    return Media{url, type};
}

bool TutorContentBuilder::hasBody() const
{
    return builderNonEmpty(m_lecture.body);
}

bool TutorContentBuilder::hasSeveralSections() const
{
    const auto &top = m_lecture.infoItems;
    if (!top || top->empty())
        return false;
    if (top->size() > 1)
        return true;
    return top->front().items && top->front().items->size() > 1;
}

int TutorContentBuilder::itemsBeforeInfoItems() const
{
    return (media() ? 1 : 0) + (hasBody() ? 1 : 0) + 1 + (hasSeveralSections() ? 1 : 0);
}

QVariantList TutorContentBuilder::buildOverview() const
{
    QVariantList entries;
    const QString missing = Texts::instance().knowledge()->missing();
    for (size_t position = 0; position < m_sections.size(); ++position) {
        const Section &section = m_sections[position];
        entries.append(QVariantMap{{QStringLiteral("title"), section.item->title ? builderText(section.item->title) : missing},
                                   {QStringLiteral("index"), int(position) - 1},
                                   {QStringLiteral("nested"), section.nested}});
    }
    return entries;
}

QVariantList TutorContentBuilder::buildContentItems() const
{
    QVariantList items;
    if (const auto found = media())
        items.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("media")},
                                 {QStringLiteral("url"), QString::fromStdString(found->url)},
                                 {QStringLiteral("type"), QString::fromStdString(found->type)}});
    if (hasBody())
        items.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("body")}, {QStringLiteral("text"), builderText(m_lecture.body)}});
    items.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("spacer")}});
    if (hasSeveralSections())
        items.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("overview")},
                                 {QStringLiteral("entries"), buildOverview()},
                                 {QStringLiteral("interactive"), m_withActions}});
    for (size_t position = 0; position < m_sections.size(); ++position) {
        const Section &section = m_sections[position];
        items.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("section")},
                                 {QStringLiteral("item"), QVariant::fromValue(InfoItemView::from(*section.item))},
                                 {QStringLiteral("inset"), section.nested ? 16 : 8},
                                 {QStringLiteral("position"), int(position)},
                                 {QStringLiteral("sectionId"), builderText(section.item->id)},
                                 {QStringLiteral("sectionTitle"), builderText(section.item->title)},
                                 {QStringLiteral("hasLink"), m_withActions}});
    }
    return items;
}

std::optional<int> TutorContentBuilder::linkTarget(const std::optional<std::string> &sectionId,
                                                   const std::optional<std::string> &sectionTitle) const
{
    if (!sectionId && !sectionTitle)
        return std::nullopt;
    std::optional<int> target;
    for (size_t position = 0; position < m_sections.size(); ++position) {
        const InfoItem &item = *m_sections[position].item;
        const bool byId = item.id && sectionId && *item.id == *sectionId;
        const bool byTitle = item.title && sectionTitle && withoutBlanksInTitle(*item.title) == withoutBlanksInTitle(*sectionTitle);
        // A later match wins.
        if (byId || byTitle)
            target = int(position) - 1;
    }
    return target;
}

QString TutorContentBuilder::lectureLink(const QString &webUrl, const std::string &lectureId,
                                         const std::optional<std::string> &sectionId,
                                         const std::optional<std::string> &sectionTitle)
{
    const auto encoded = [](const std::string &text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(text)));
    };
    QString link = webUrl + QStringLiteral("/content/lectures/") + encoded(lectureId);
    if (sectionId)
        link += QStringLiteral("?section=") + encoded(*sectionId);
    else if (sectionTitle)
        link += QStringLiteral("?title=") + encoded(withoutBlanksInTitle(*sectionTitle));
    return link;
}

} // namespace movara::knowledge

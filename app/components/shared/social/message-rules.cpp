#include "components/shared/social/message-rules.h"

#include "components/shared/markdown/scheme-url-linkifier.h"
#include "components/shared/social/social-texts.h"
#include "utils/utils.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace movara::social {

namespace {

/// Splits the plain pieces at the matches of a pattern; an address becomes a link to href(match).
QList<LinkElement> splitAt(const QList<LinkElement> &elements, const QRegularExpression &pattern,
                           const std::function<QString(const QString &)> &href)
{
    QList<LinkElement> out;
    for (const LinkElement &element : elements) {
        if (element.kind != LinkElement::Kind::Text) {
            out.push_back(element);
            continue;
        }
        qsizetype at = 0;
        auto matches = pattern.globalMatch(element.text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            QString found = match.captured(0);
            // Sentence punctuation after an address is the sentence's.
            while (!found.isEmpty() && QStringLiteral(".,;:!?)'\"").contains(found.back()))
                found.chop(1);
            if (found.isEmpty())
                continue;
            if (match.capturedStart(0) > at)
                out.push_back(LinkElement::plain(element.text.mid(at, match.capturedStart(0) - at)));
            out.push_back(LinkElement{LinkElement::Kind::Url, found, href(found)});
            at = match.capturedStart(0) + found.size();
        }
        if (at < element.text.size())
            out.push_back(LinkElement::plain(element.text.mid(at)));
    }
    return out;
}

} // namespace

QString partnerName(const std::optional<User> &user)
{
    if (user && user->username && !user->username->empty())
        return QString::fromStdString(*user->username);
    if (user && user->email && !user->email->empty())
        return QString::fromStdString(*user->email);
    return SocialText::noUsername();
}

QString partnerImageUrl(const std::optional<User> &user)
{
    // Without a picture the avatar shows its person symbol, drawn here rather than fetched from elsewhere.
    if (user && user->userImageUrl && !user->userImageUrl->empty())
        return QString::fromStdString(*user->userImageUrl);
    return {};
}

QString chatTime(std::optional<int64_t> epochMs)
{
    return epochMs ? dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(*epochMs)) : QString();
}

QString previewLine(const Message &latest, const std::optional<std::string> &signedInUid)
{
    const QString preview = QString::fromStdString(latest.messagePreview());
    return signedInUid && latest.sendByUid == *signedInUid ? SocialText::you() + preview : preview;
}

ReadReceipt readReceipt(const Message &message)
{
    const auto &readers = message.readByUids();
    const auto count = std::count_if(readers.begin(), readers.end(),
                                     [&message](const std::string &uid) { return uid != message.sendByUid; });
    if (count == 0)
        return {false, SocialText::sentUnread()};
    return {true, count == 1 ? SocialText::read() : SocialText::readBy() + QString::number(count)};
}

QString bodyWithLinks(const QString &body, const QColor &linkColor)
{
    static const QRegularExpression web(QStringLiteral(R"((?<![\w@.])www\.[\w-]+(\.[\w-]+)+(/[^\s<>]*)?)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mail(QStringLiteral(R"([\w.+-]+@[\w-]+(\.[\w-]+)+)"));
    QList<LinkElement> pieces = SchemeUrlLinkifier::parse({LinkElement::plain(body)});
    pieces = splitAt(pieces, web, [](const QString &found) { return QStringLiteral("https://") + found; });
    pieces = splitAt(pieces, mail, [](const QString &found) { return QStringLiteral("mailto:") + found; });
    QString html;
    const QString color = linkColor.name(QColor::HexRgb);
    for (const LinkElement &piece : pieces) {
        QString text = piece.text.toHtmlEscaped();
        text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        if (piece.kind == LinkElement::Kind::Text) {
            html += text;
            continue;
        }
        html += QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration: underline;\">%3</a>")
                    .arg(piece.url.toHtmlEscaped(), color, text);
    }
    return html;
}

double messageCardWidth(double rowWidth)
{
    return std::min(rowWidth * 0.85, 600.0);
}

ContentKind contentKind(const QString &contentType)
{
    struct Entry {
        const char *type;
        const char *label;
        const char *icon;
        QRgb color;
    };
    static const Entry kinds[] = {
        {"routine", "Routine", "fitness_center", 0xFF2196F3},
        {"program", "Program", "calendar_today", 0xFF4CAF50},
        {"schedule", "Schedule", "schedule", 0xFF009688},
        {"user", "User", "person", 0xFF9C27B0},
        {"preset", "Exercise", "sports_gymnastics", 0xFFFF9800},
        {"exercise", "Exercise", "directions_run", 0xFFF44336},
        {"prescription", "Prescription", "medical_services", 0xFFE91E63},
        {"tutor", "Lecture", "school", 0xFF3F51B5},
        {"assessmentForm", "Assessment", "assignment", 0xFF00BCD4},
    };
    for (const Entry &kind : kinds) {
        if (contentType == QLatin1String(kind.type))
            return {QString::fromLatin1(kind.label), QString::fromLatin1(kind.icon), QColor::fromRgba(kind.color)};
    }
    return {contentType, QStringLiteral("link"), QColor::fromRgba(0xFF9E9E9E)};
}

} // namespace movara::social

namespace movara::social {

QString referenceKindOf(const QString &contentType)
{
    if (contentType == QLatin1String("routine"))
        return QStringLiteral("workout");
    if (contentType == QLatin1String("schedule"))
        return QStringLiteral("program");
    if (contentType == QLatin1String("preset"))
        return QStringLiteral("exercise");
    if (contentType == QLatin1String("tutor"))
        return QStringLiteral("article");
    return {};
}

QVariantMap contentAttachmentView(const ContentAttachment &content)
{
    const ContentKind kind = contentKind(QString::fromStdString(content.contentType));
    return QVariantMap{{"id", QString::fromStdString(content.id)},
                       {"contentType", QString::fromStdString(content.contentType)},
                       {"name", QString::fromStdString(content.name)},
                       {"description", QString::fromStdString(content.description.value_or(""))},
                       {"label", kind.label},
                       {"icon", kind.icon},
                       {"color", kind.color},
                       {"referenceKind", referenceKindOf(QString::fromStdString(content.contentType))}};
}

} // namespace movara::social

#include "components/pages/coach-dashboard/member-cells.h"

#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/utils.h"

#include <QDateTime>
#include <QVariantMap>

namespace movara::coaching {

namespace {

QString cellText(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : QString();
}

QString dateText(const std::optional<int64_t> &epochMs)
{
    return epochMs ? dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(*epochMs)) : QStringLiteral("-");
}

QVariantMap cellChip(const QString &label, const std::optional<QColor> &color = std::nullopt)
{
    QVariantMap map{{QStringLiteral("label"), label}};
    if (color)
        map.insert(QStringLiteral("color"), *color);
    return map;
}

} // namespace

QString memberNameText(const User &user)
{
    if (user.username && !user.username->empty())
        return cellText(user.username);
    if (user.email && !user.email->empty())
        return cellText(user.email);
    return Texts::instance().coaching()->clients()->unknown();
}

QString memberEmailText(const User &user)
{
    return user.email && !user.email->empty() ? cellText(user.email) : QStringLiteral("-");
}

QString memberDateText(const User &user)
{
    return dateText(user.updateDate ? user.updateDate : user.signupDate);
}

ListRow memberRow(const User &user, const std::optional<std::string> &signedInUid)
{
    QVariantList chips;
    if (signedInUid && user.uid == *signedInUid)
        chips.append(cellChip(Texts::instance().coaching()->clients()->you()));
    const QVariantMap name{{QStringLiteral("text"), memberNameText(user)},
                           {QStringLiteral("emphasised"), true},
                           {QStringLiteral("inline"), true},
                           {QStringLiteral("chips"), chips}};
    const QString picture = user.userImageUrl && !user.userImageUrl->empty()
                                ? cellText(user.userImageUrl)
                                : QString::fromStdString(services::defaultAvatarUrl());
    return ListRow{QString::fromStdString(user.uid),
                   {name, memberEmailText(user), memberDateText(user)},
                   QVariantMap{{QStringLiteral("avatar"), picture}},
                   user};
}

bool isAssessmentLead(const CoachingLead &lead)
{
    return lead.assessmentSubmissionId.has_value();
}

QString leadKindText(const CoachingLead &lead)
{
    auto *texts = Texts::instance().coaching()->leads();
    return isAssessmentLead(lead) ? texts->assessmentForm() : texts->contactForm();
}

QColor leadKindColor(const CoachingLead &lead)
{
    // The Material palette's orange and blue, as the kinds are told apart everywhere they show.
    return isAssessmentLead(lead) ? QColor(0xFF, 0x98, 0x00) : QColor(0x21, 0x96, 0xF3);
}

QString leadEmailText(const CoachingLead &lead)
{
    return lead.email ? cellText(lead.email) : Texts::instance().coaching()->leads()->noEmail();
}

QString leadCreatedText(const CoachingLead &lead)
{
    return dateText(lead.createdAt);
}

ListRow leadRow(const CoachingLead &lead)
{
    QVariantList chips{cellChip(leadKindText(lead), leadKindColor(lead))};
    if (lead.type)
        chips.append(cellChip(cellText(lead.type)));
    const QVariantMap email{{QStringLiteral("text"), leadEmailText(lead)},
                            {QStringLiteral("emphasised"), true},
                            {QStringLiteral("chips"), chips}};
    const QVariantMap message{{QStringLiteral("text"), lead.message ? cellText(lead.message) : QStringLiteral("-")},
                              {QStringLiteral("lines"), 2}};
    const QVariantMap badge{{QStringLiteral("icon"), isAssessmentLead(lead) ? "assignment" : "contact_mail"},
                            {QStringLiteral("color"), leadKindColor(lead)}};
    return ListRow{cellText(lead.id), {email, message, leadCreatedText(lead)}, badge, lead};
}

ListRow leadPlaceholderRow()
{
    CoachingLead placeholder;
    placeholder.id = "loading";
    placeholder.email = Texts::instance().coaching()->leads()->loading().toStdString();
    placeholder.message = "";
    placeholder.type = "";
    return leadRow(placeholder);
}

} // namespace movara::coaching

#include "assessment-form-use.h"

#include "i18n/translations.generated.h"
#include "utils/utils.h"

#include <QDateTime>

#include <cmath>

namespace movara::assessments {
namespace {

std::optional<std::string> text(const Json &map, const char *key)
{
    const auto found = map.find(key);
    if (found == map.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

bool present(const Json &map, const char *key)
{
    const auto found = map.find(key);
    return found != map.end() && !found->is_null();
}

QString q(const std::string &s) { return QString::fromStdString(s); }

std::optional<std::string> submitterId(const Json &form)
{
    if (auto id = text(form, "submittedBy"))
        return id;
    return text(form, "completedBy");
}

} // namespace

bool formIsReadOnly(const Json &form, bool allowSubmit)
{
    if (allowSubmit || !form.is_object())
        return false;
    return present(form, "submittedBy") || present(form, "completedBy");
}

QString questionHeading(int number, const Json &question)
{
    const QString title = q(text(question, "title").value_or("")).trimmed();
    return QString::number(number) + QStringLiteral(". ") + (title.isEmpty() ? Texts::instance().assessments()->untitledQuestion() : title);
}

QString questionExplanation(const Json &question)
{
    const QString explanation = q(text(question, "explanation").value_or(""));
    return explanation.trimmed().isEmpty() ? QString() : explanation;
}

SubmitterLookup submitterLookup(const Json &form, bool viewerIsCoach)
{
    if (auto id = submitterId(form))
        return {SubmitterLookup::ById, *id};
    if (auto email = text(form, "email"); email && viewerIsCoach)
        return {SubmitterLookup::ByEmail, *email};
    return {};
}

QString avatarLetter(const QString &displayName)
{
    return displayName.isEmpty() ? QStringLiteral("?") : displayName.left(1).toUpper();
}

QString submittedAtText(const Json &value)
{
    if (!value.is_number())
        return {};
    const auto ms = static_cast<qint64>(std::trunc(value.get<double>()));
    return dateToDateAndTime(QDateTime::fromMSecsSinceEpoch(ms));
}

SubmitterHeader submitterHeader(const Json &form, bool viewerIsCoach, const std::optional<User> &found, bool pending)
{
    SubmitterHeader header;
    const auto id = submitterId(form);
    const auto name = text(form, "name");
    const auto email = text(form, "email");
    if (!id && !name && !email)
        return header;
    const SubmitterLookup lookup = submitterLookup(form, viewerIsCoach);
    if (lookup.kind == SubmitterLookup::ById) {
        if (pending)
            return header;
        const auto userEmail = found ? found->email : std::nullopt;
        header.displayName = q(found && found->username ? *found->username : userEmail.value_or(*id));
        if (userEmail && (!found->username || *found->username != *userEmail))
            header.email = q(*userEmail);
        if (found)
            header.userId = found->uid;
    } else if (lookup.kind == SubmitterLookup::ByEmail) {
        const bool isFound = found && !pending;
        header.displayName = q(isFound && found->username ? *found->username : name.value_or(*email));
        header.email = q(*email);
        header.showInvite = !isFound;
        if (isFound)
            header.userId = found->uid;
    } else {
        header.displayName = q(name ? *name : email.value_or(Texts::instance().assessments()->unknownSubmitter().toStdString()));
        header.email = q(email.value_or(""));
    }
    header.visible = true;
    header.avatarLetter = avatarLetter(header.displayName);
    header.submittedAt = submittedAtText(form.value("submittedAt", Json()));
    return header;
}

} // namespace movara::assessments

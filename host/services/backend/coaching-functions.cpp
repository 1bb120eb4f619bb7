// The server functions of a coach's invitations: inviting a client into the coach's organisation, and the
// client's sign-in link again, shown or mailed. Only a coach of the organisation calls them; the link's code
// is random, works once and is kept only as its hash.
#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"

#include <chrono>
#include <regex>

namespace movara::host {

using backend::BackendError;
using backend::DocumentWrite;
using backend::Json;

namespace {

int64_t invitationNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string invitationText(const Json &data, const char *key)
{
    const Json value = data.is_object() ? data.value(key, Json()) : Json();
    if (!value.is_string() || value.get_ref<const std::string &>().empty())
        throw BackendError(backend::errorCodes::invalidArgument, std::string("\"") + key + "\" is needed");
    return value.get<std::string>();
}

std::optional<std::string> textField(const Json &document, const char *key)
{
    const Json value = document.is_object() ? document.value(key, Json()) : Json();
    if (!value.is_string() || value.get_ref<const std::string &>().empty())
        return std::nullopt;
    return value.get<std::string>();
}

/// The "valid e-mail address" of the HTML standard; anything else is refused before an account or a mail
/// is made for it.
bool isValidEmailAddress(const std::string &email)
{
    static const std::regex valid(R"(^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)"
                                  R"((?:\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*$)");
    return email.size() <= 254 && std::regex_match(email, valid);
}

std::string percentEncoded(const std::string &text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

std::string invitationLink(const std::string &email, const std::string &code)
{
    return "movara://auth/action?mode=signIn&email=" + percentEncoded(email) + "&oobCode=" + code;
}

std::string invitationMail(const std::string &coachName, const std::string &link)
{
    return coachName + " invited you to train with them on Movara.\r\n\r\nFollow this link to sign in:\r\n" + link +
           "\r\n\r\nThe link works once and for seven days.";
}

} // namespace

std::string BackendHost::requireCoachOf(const std::string &caller, const std::string &organizationId)
{
    if (caller.empty())
        throw BackendError("unauthenticated", "sign in first");
    const auto user = documents().getAsServer("Users/" + caller);
    if (!user || user->data.value("isCoach", Json()) != true || textField(user->data, "organizationId") != organizationId)
        throw BackendError(backend::errorCodes::permissionDenied, "only a coach of the organization may do this");
    return textField(user->data, "username").value_or("Coach");
}

void BackendHost::registerCoachingFunctions(backend::FunctionRegistry &registry)
{
    // The client's account is made without a password, with a user document of the coach's organisation that
    // says the client has not signed in yet; the answer holds the link that signs the client in.
    registry.add("inviteClient", [this](const Json &data, const std::string &caller) {
        const std::string organizationId = invitationText(data, "organizationId");
        const std::string coachName = requireCoachOf(caller, organizationId);
        std::string email = invitationText(data, "email");
        email.erase(0, email.find_first_not_of(" \t"));
        email.erase(email.find_last_not_of(" \t") + 1);
        if (!isValidEmailAddress(email))
            throw BackendError(backend::errorCodes::invalidArgument, "The email address is badly formatted.");
        const std::string username = invitationText(data, "username");
        const Json sendEmail = data.value("sendEmail", Json(true));

        std::optional<backend::Account> account = accounts().accountForEmail(email);
        std::optional<backend::StoredDocument> existing;
        if (account) {
            existing = documents().getAsServer("Users/" + account->uid);
            const auto memberOf = existing ? textField(existing->data, "organizationId") : std::nullopt;
            if (memberOf && *memberOf != organizationId)
                throw BackendError("failed-precondition", "User belongs to a different organization");
        }
        const bool created = !account;
        if (created)
            account = accounts().createInvitedAccount(email);
        const int64_t now = invitationNowMs();
        try {
            Json member = existing ? Json{{"organizationId", organizationId}}
                                   : Json{{"email", account->email},
                                          {"username", username},
                                          {"organizationId", organizationId},
                                          {"coachUid", caller},
                                          {"isCoach", false},
                                          {"isClient", true},
                                          {"firstLogin", true},
                                          {"signupDate", now},
                                          {"updateDate", now},
                                          {"updateReason", "Invited"},
                                          {"favoriteRoutineIds", Json::array()},
                                          {"programIds", Json::array()},
                                          {"hasMigratedExerciseStatusGroup", true},
                                          {"hasMigratedPersonalRecords", true}};
            if (existing && !textField(existing->data, "coachUid"))
                member["coachUid"] = caller;
            documents().commitAsServer({{DocumentWrite::Kind::set, "Users/" + account->uid, member, true}});
        } catch (...) {
            // An account nobody can reach the user document of is worth nothing: it goes again.
            if (created)
                accounts().deleteAccount(account->uid);
            throw;
        }
        const std::string link = invitationLink(account->email, accounts().issueInvitationCode(account->email));
        if (sendEmail != false)
            accounts().writeMail(account->email, "You are invited to Movara", invitationMail(coachName, link));
        return Json{{"inviteLink", link}, {"uid", account->uid}};
    });

    // A fresh link for a client of the caller's organisation; the one before stays valid until used or old.
    const auto clientLink = [this](const Json &data, const std::string &caller, bool mail) {
        if (caller.empty())
            throw BackendError("unauthenticated", "sign in first");
        const std::string userId = invitationText(data, "userId");
        if (userId.find('/') != std::string::npos)
            throw BackendError(backend::errorCodes::invalidArgument, "not a user id");
        const auto user = documents().getAsServer("Users/" + userId);
        const auto account = accounts().account(userId);
        const auto organizationId = user ? textField(user->data, "organizationId") : std::nullopt;
        // Whether the user exists is told only to the user's own coaches.
        if (!organizationId)
            throw BackendError(backend::errorCodes::permissionDenied, "only a coach of the organization may do this");
        const std::string coachName = requireCoachOf(caller, *organizationId);
        if (!account)
            throw BackendError(backend::errorCodes::notFound, "no such client");
        const std::string link = invitationLink(account->email, accounts().issueInvitationCode(account->email));
        if (mail)
            accounts().writeMail(account->email, "You are invited to Movara", invitationMail(coachName, link));
        return Json{{"inviteLink", link}};
    };
    registry.add("getClientInviteLink", [clientLink](const Json &data, const std::string &caller) {
        return clientLink(data, caller, false);
    });
    registry.add("resendInvitationEmail", [clientLink](const Json &data, const std::string &caller) {
        return clientLink(data, caller, true);
    });
}

} // namespace movara::host

// The server functions of a coach's invitations: inviting a client into the coach's organisation, the
// client's sign-in link again, shown or mailed, and the invited person's answer. Only a coach of the
// organisation invites; the link's code is random, works once and is kept only as its hash.
//
// A new address gets an account of the coach's organisation and a link that signs in to it. An account that
// exists already is somebody's own: its records are theirs, so the coach's invitation is a request they accept
// or decline, and no answer ever carries a way to sign in to it.
#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "backend/documents/document-path.h"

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

std::string joinRequestMail(const std::string &coachName, const std::string &organizationName)
{
    return coachName + " invited you to join " + organizationName +
           " on Movara.\r\n\r\nSign in to Movara to accept or decline the invitation.";
}

constexpr const char *kInvitations = "OrganizationInvitations/";

/// One invitation per organisation and person: inviting again renews it. Organisation ids never hold "_".
std::string invitationId(const std::string &organizationId, const std::string &uid)
{
    return organizationId + "_" + uid;
}

/// The invitation of an account that exists: a member of the organisation is one already (and gets a new link
/// only while the invitation's own account still awaits its first sign-in); anybody else of no organisation
/// is asked, and stays as they are until they accept.
Json inviteExistingAccount(BackendHost &backend, const backend::Account &account, const std::string &organizationId,
                           const std::string &coachUid, const std::string &coachName, bool sendEmail)
{
    const auto user = backend.documents().getAsServer("Users/" + account.uid);
    const auto memberOf = user ? textField(user->data, "organizationId") : std::nullopt;
    if (memberOf && *memberOf != organizationId)
        throw BackendError("failed-precondition", "User belongs to a different organization");
    if (memberOf) {
        // A member nobody coaches yet is the inviting coach's client from now on.
        if (!textField(user->data, "coachUid"))
            backend.documents().commitAsServer(
                {{DocumentWrite::Kind::set, "Users/" + account.uid, Json{{"coachUid", coachUid}}, true}});
        if (!backend.accounts().awaitsFirstSignIn(account.uid))
            return Json{{"uid", account.uid}};
        const std::string link = invitationLink(account.email, backend.accounts().issueInvitationCode(account.email));
        if (sendEmail)
            backend.accounts().writeMail(account.email, "You are invited to Movara", invitationMail(coachName, link));
        return Json{{"inviteLink", link}, {"uid", account.uid}};
    }
    const auto organization = backend.documents().getAsServer("Organizations/" + organizationId);
    const std::string organizationName =
        (organization ? textField(organization->data, "name") : std::nullopt).value_or(organizationId);
    const std::string id = invitationId(organizationId, account.uid);
    backend.documents().commitAsServer({{DocumentWrite::Kind::set, kInvitations + id,
                                         Json{{"uid", account.uid},
                                              {"email", account.email},
                                              {"organizationId", organizationId},
                                              {"organizationName", organizationName},
                                              {"coachUid", coachUid},
                                              {"coachName", coachName},
                                              {"createdAt", invitationNowMs()}},
                                         false}});
    if (sendEmail)
        backend.accounts().writeMail(account.email, "You are invited to join " + organizationName,
                                     joinRequestMail(coachName, organizationName));
    return Json{{"invitationId", id}};
}

/// The caller's own invitation named by the request; another's and a missing one are refused alike.
backend::StoredDocument invitationOf(BackendHost &backend, const Json &data, const std::string &caller)
{
    if (caller.empty())
        throw BackendError("unauthenticated", "sign in first");
    const std::string id = invitationText(data, "invitationId");
    backend::DocumentPath::checkSegment(id);
    const auto invitation = backend.documents().getAsServer(kInvitations + id);
    if (!invitation || textField(invitation->data, "uid") != caller)
        throw BackendError(backend::errorCodes::permissionDenied, "The invitation is not the caller's");
    return *invitation;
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
    // says the client has not signed in yet; the answer holds the link that signs the client in. For an account
    // that exists, the answer says which invitation waits for the person's consent, or that they are a member.
    registry.add("inviteClient", [this](const Json &data, const std::string &caller) {
        const std::string organizationId = invitationText(data, "organizationId");
        const std::string coachName = requireCoachOf(caller, organizationId);
        std::string email = invitationText(data, "email");
        email.erase(0, email.find_first_not_of(" \t"));
        email.erase(email.find_last_not_of(" \t") + 1);
        if (!isValidEmailAddress(email))
            throw BackendError(backend::errorCodes::invalidArgument, "The email address is badly formatted.");
        const std::string username = invitationText(data, "username");
        const bool sendEmail = data.value("sendEmail", Json(true)) != false;

        if (const std::optional<backend::Account> account = accounts().accountForEmail(email))
            return inviteExistingAccount(*this, *account, organizationId, caller, coachName, sendEmail);
        const backend::Account created = accounts().createInvitedAccount(email);
        const int64_t now = invitationNowMs();
        try {
            documents().commitAsServer({{DocumentWrite::Kind::set, "Users/" + created.uid,
                                         Json{{"email", created.email},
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
                                              {"hasMigratedPersonalRecords", true}},
                                         true}});
        } catch (...) {
            // An account nobody can reach the user document of is worth nothing: it goes again.
            accounts().deleteAccount(created.uid);
            throw;
        }
        const std::string link = invitationLink(created.email, accounts().issueInvitationCode(created.email));
        if (sendEmail)
            accounts().writeMail(created.email, "You are invited to Movara", invitationMail(coachName, link));
        return Json{{"inviteLink", link}, {"uid", created.uid}};
    });

    // The invited person's answer to an invitation of their existing account: accepting makes them a client of
    // the organisation (their records reach its coaches from then on); declining forgets it.
    registry.add("acceptInvitation", [this](const Json &data, const std::string &caller) {
        const backend::StoredDocument invitation = invitationOf(*this, data, caller);
        const std::string organizationId = textField(invitation.data, "organizationId").value_or("");
        const auto user = documents().getAsServer("Users/" + caller);
        if (user && textField(user->data, "organizationId"))
            throw BackendError("failed-precondition", "You belong to an organization already");
        std::vector<DocumentWrite> writes;
        // Every invitation of the person goes: one organisation is theirs now.
        for (const backend::StoredDocument &other : documents().collectionAsServer("OrganizationInvitations"))
            if (textField(other.data, "uid") == caller)
                writes.push_back({DocumentWrite::Kind::remove, other.path, {}, false});
        if (!documents().getAsServer("Organizations/" + organizationId)) {
            documents().commitAsServer({{DocumentWrite::Kind::remove, invitation.path, {}, false}});
            throw BackendError(backend::errorCodes::notFound, "The organization no longer exists");
        }
        Json member{{"organizationId", organizationId}, {"isClient", true}, {"acceptedInvite", true}};
        if (!(user && textField(user->data, "coachUid")))
            if (const auto coach = textField(invitation.data, "coachUid"))
                member["coachUid"] = *coach;
        writes.push_back({DocumentWrite::Kind::set, "Users/" + caller, member, true});
        documents().commitAsServer(writes);
        return Json{{"organizationId", organizationId}};
    });
    registry.add("declineInvitation", [this](const Json &data, const std::string &caller) {
        const backend::StoredDocument invitation = invitationOf(*this, data, caller);
        documents().commitAsServer({{DocumentWrite::Kind::remove, invitation.path, {}, false}});
        return Json(true);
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
        // Once somebody has signed in to the account it is theirs: a link to it would let the coach in as them.
        if (!accounts().awaitsFirstSignIn(userId))
            throw BackendError("failed-precondition", "The client has signed in already");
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

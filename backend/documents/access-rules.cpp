#include "backend/documents/access-rules.h"

#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-owner.h"

#include <algorithm>
#include <utility>

namespace movara::backend {

namespace {

/// A top-level field's value; null when the document or the field is missing.
Json fieldOf(const Json *data, const std::string &field)
{
    if (!data || !data->is_object())
        return Json();
    const auto it = data->find(field);
    return it == data->end() ? Json() : *it;
}

bool namesText(const Json *data, const std::string &field, const std::string &text)
{
    const Json value = fieldOf(data, field);
    return value.is_string() && value.get_ref<const std::string &>() == text;
}

/// Whether one of the list fields holds the uid.
bool anyListNames(const Json *data, const std::vector<std::string> &fields, const std::string &uid)
{
    return std::any_of(fields.begin(), fields.end(), [&](const std::string &field) {
        const Json list = fieldOf(data, field);
        return list.is_array() && std::find(list.begin(), list.end(), Json(uid)) != list.end();
    });
}

} // namespace

AccessRules AccessRules::standard()
{
    AccessRules rules;
    // Records name their owner under one of these keys and whom they are shared with in one of these lists;
    // an organisation's records carry its id.
    CollectionRule owned{.ownerFields = {"uid", "userId", "ownerId", "coachUid", "createdBy", "creatorUid", "createdByUid"},
                         .participantFields = {"participants", "participantUids"},
                         .organizationScoped = true};
    owned.ownershipFields = owned.ownerFields;
    owned.ownershipFields.insert(owned.ownershipFields.end(), owned.participantFields.begin(), owned.participantFields.end());
    owned.ownershipFields.push_back("recipientUid");
    // Whoever makes a thread, post, message, comment, piece of content or capture session names themself.
    owned.authorFields = {"creatorUid", "createdBy", "createdByUid", "sendByUid"};
    owned.nestedAuthorFields = {{"Messages", {"sendByUid"}}, {"Comments", {"creatorUid"}}};
    // Read marks of chat messages: each reader marks only themself, so nobody reads for another.
    owned.nestedReaderFields = {{"Messages", {"readByUids"}}};
    // Content that an organisation publishes to its members.
    for (const char *collection : {"Routines", "Programs", "Lectures", "ExercisePresets", "Abilities", "Prescriptions",
                                   "Posts", "Products"})
        rules.set(collection, owned);
    rules.m_rules["Products"].organizationCoachesWrite = true;
    // Workouts, programs and lectures reach a client once published to the organisation or assigned to them;
    // until then they are their creator's and the coaches'.
    for (const char *collection : {"Routines", "Programs", "Lectures"}) {
        rules.m_rules[collection].membersReadPublishedOnly = true;
        rules.m_rules[collection].assigneeFields = {"assignedUserIds"};
    }
    // A routine is changed, unlisted or deleted by its creator or a coach of its organisation, not by every member.
    rules.m_rules["Routines"].ownersOrOrganizationCoachesWrite = true;
    // A program likewise: members read it, its creator and the organisation's coaches change it.
    rules.m_rules["Programs"].ownersOrOrganizationCoachesWrite = true;
    // A lecture and the exercise library likewise, as their rows in the relational store are: what a coach
    // publishes to the organisation is not every client's to rewrite.
    for (const char *collection : {"Lectures", "ExercisePresets", "Abilities", "Prescriptions"})
        rules.m_rules[collection].ownersOrOrganizationCoachesWrite = true;
    // A course is its organisation's coaches' to read and write, and read by the clients it is assigned to;
    // the other members never see one, and whoever made it names themself.
    rules.set("Courses", CollectionRule{.assigneeFields = {"assignedUserIds"},
                                        .organizationScoped = true,
                                        .organizationCoachesOnly = true,
                                        .authorFields = {"createdBy"},
                                        .organizationCoachesWrite = true});
    // The programs that ship with the back end are everybody's to read.
    rules.m_rules["Programs"].sharedCreatorUid = catalogue::kCatalogueOwnerUid;
    // A post and each comment under it are their author's alone to edit or delete.
    rules.m_rules["Posts"].authorsOnlyWrite = true;
    // One user's own records: the owner, whom they are shared with and the organisation's coaches.
    CollectionRule personal = owned;
    personal.organizationCoachesOnly = true;
    personal.organizationCoachesNameParticipantsWith = {{"Messages", "referencingExerciseId"}};
    for (const char *collection :
         {"WorkoutThreads", "MessageThreads", "UserEvents", "SupportTickets", "Errors", "ScheduleStatus", "ProgressMedia",
          "AiAssistantTasks", "MlCaptureSessions", "VideoProcessingStatus", "PresetStatuses"})
        rules.set(collection, personal);
    // A partner's figures are the partner's own and the administrators', never the organisation's; only the
    // server writes them. A partner is named on its owner's user document (a server-only field) or by its
    // owner's uid, and its codes on the partner document.
    const CollectionRule affiliate{.ownerFields = {"uid"}, .administratorsReach = true, .serverWritten = true};
    rules.set("AffiliatePartners", affiliate);
    rules.set("Affiliates", affiliate);
    rules.m_rules["AffiliatePartners"].affiliatePartnerIsDocumentId = true;
    rules.m_rules["Affiliates"].affiliateCodeIsDocumentId = true;
    // A member's program is saved and deleted by a coach of that member's organisation only.
    rules.m_rules["ScheduleStatus"].ownerInOrganizationField = "uid";
    for (const char *collection : {"UserEvents", "SupportTickets", "Errors"})
        rules.m_rules[collection].administratorsReach = true;
    // An error report may tell of a user's answers and devices: its writer files it, administrators read it.
    rules.m_rules["Errors"].ownersAddOnly = true;
    rules.m_rules["AiAssistantTasks"].absentFollowable = true;
    // A device joining a capture session by its id is told when there is no such session; an existing one
    // stays refused to whoever the rules keep out.
    rules.m_rules["MlCaptureSessions"].absentFollowable = true;
    CollectionRule users = owned;
    users.ownerIsDocumentId = true;
    users.administratorsReach = true;
    users.nestedOrganizationCoachesOnly = true;
    // Roles (the developer tools among them), membership and the links between coach, client and affiliate
    // partner are granted by the server; the review allowance is the coach's to give.
    users.serverOnlyFields = {"isAdmin", "isCoach", "isDevUser", "organizationId", "coachUid", "clientIds",
                              "affiliatePartnerId"};
    users.coachOnlyFields = {"allowedReviewSubmissions"};
    users.growingFields = {"usedReviewSubmissions"};
    // What the pages show of another member (chat partners, thread rows, post and comment authors, routine
    // authors): the name, the picture, and whether the coach archived them, which closes a chat with them.
    // Body data, notes, contacts, devices and roles stay with the member and the organisation's coaches.
    users.peerFields = {"username", "userImageUrl", "isArchived"};
    users.coachesCreateIn = {"AssessmentForms"};
    // Looking a user up by e-mail tells whether that address has an account.
    users.contactField = "email";
    rules.set("Users", users);
    // A lead is kept under its user's id and followed up by the coaches of that user's organisation.
    rules.set("Leads", CollectionRule{.ownerIsDocumentId = true, .coachesOfOwnerOrganization = true,
                                      .administratorsReach = true});
    rules.set("Configs", CollectionRule{.sharedAdminWritten = true});
    // A coach's invitation of an existing account waits for its person, who reads it and answers it through the
    // server; the inviting organisation's coaches follow it.
    rules.set("OrganizationInvitations", CollectionRule{.ownerFields = {"uid"}, .organizationScoped = true,
                                                        .organizationCoachesOnly = true, .serverWritten = true});
    // The assistants' conversation logs are written by the server and read in the administrators' console.
    rules.set("AiConversationLogs", CollectionRule{.administratorsReach = true, .serverWritten = true});
    // Everybody's finished workouts are listed in the administrators' console.
    rules.m_rules["WorkoutThreads"].administratorsReach = true;
    // An organisation's record and its landing page are read by its members and written by those who run it.
    // Nobody else founds one (the server does, in the founder's name) or claims one that has no page yet.
    CollectionRule organization{.organizationIsDocumentId = true, .organizationRunnersWrite = true};
    rules.set("OrganizationLandingPages", organization);
    organization.serverOnlyFields = {"creatorUid"};
    rules.set("Organizations", organization);
    return rules;
}

const CollectionRule *AccessRules::ruleFor(const std::string &rootCollection) const
{
    const auto found = m_rules.find(rootCollection);
    return found == m_rules.end() ? nullptr : &found->second;
}

bool AccessRules::isOwner(const Caller &caller, const CollectionRule &rule, const std::string &rootId,
                          const Json *data) const
{
    if (rule.ownerIsDocumentId && rootId == caller.uid)
        return true;
    return std::any_of(rule.ownerFields.begin(), rule.ownerFields.end(),
                       [&](const std::string &field) { return namesText(data, field, caller.uid); });
}

std::vector<std::string> AccessRules::collections() const
{
    std::vector<std::string> names;
    for (const auto &[name, rule] : m_rules)
        names.push_back(name);
    return names;
}

bool AccessRules::coachesOwner(const Caller &caller, const CollectionRule &rule, const std::string &rootId) const
{
    if (!rule.coachesOfOwnerOrganization || !caller.isCoach || !caller.organizationId || !m_userOrganization)
        return false;
    return m_userOrganization(rootId) == caller.organizationId;
}

Reach AccessRules::reach(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                         const Json *rootData, bool nested) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    if (caller.uid.empty() || !rule)
        return Reach::none;
    if (rule->sharedAdminWritten || (rule->administratorsReach && caller.isAdmin))
        return Reach::whole;
    if (rule->ownersAddOnly)
        return Reach::none;
    if (isOwner(caller, *rule, rootId, rootData) || coachesOwner(caller, *rule, rootId))
        return Reach::whole;
    if (rule->affiliatePartnerIsDocumentId && caller.affiliatePartnerId && rootId == *caller.affiliatePartnerId)
        return Reach::whole;
    if (rule->affiliateCodeIsDocumentId &&
        std::find(caller.affiliateCodes.begin(), caller.affiliateCodes.end(), rootId) != caller.affiliateCodes.end())
        return Reach::whole;
    if (rule->organizationIsDocumentId && caller.organizationId && rootId == *caller.organizationId)
        return Reach::whole;
    if (anyListNames(rootData, rule->participantFields, caller.uid))
        return Reach::whole;
    if (rule->sharedCreatorUid && namesText(rootData, "creatorUid", *rule->sharedCreatorUid))
        return nested ? Reach::none : Reach::readOnly;
    const Reach organization = organizationReach(caller, *rule, rootData, nested);
    if (organization != Reach::none)
        return organization;
    return anyListNames(rootData, rule->assigneeFields, caller.uid) ? Reach::readOnly : Reach::none;
}

Reach AccessRules::organizationReach(const Caller &caller, const CollectionRule &rule, const Json *rootData, bool nested) const
{
    const bool coachesOnly = rule.organizationCoachesOnly || (nested && rule.nestedOrganizationCoachesOnly);
    if (!rule.organizationScoped || !caller.organizationId || (coachesOnly && !caller.isCoach) ||
        !namesText(rootData, "organizationId", *caller.organizationId))
        return Reach::none;
    if (rule.membersReadPublishedOnly && !caller.isCoach && !namesText(rootData, "availability", "public"))
        return Reach::none;
    if (rule.ownerInOrganizationField) {
        const Json owner = fieldOf(rootData, *rule.ownerInOrganizationField);
        if (owner.is_string() && !(m_userOrganization && m_userOrganization(owner.get<std::string>()) == caller.organizationId))
            return Reach::none;
    }
    if (rule.peerFields.empty() || caller.isCoach)
        return Reach::whole;
    return nested ? Reach::none : Reach::peer;
}

bool AccessRules::absentFollowable(const std::string &rootCollection) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    return rule && rule->absentFollowable;
}

bool AccessRules::hasPeerFields(const std::string &rootCollection) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    return rule && !rule->peerFields.empty();
}

Json AccessRules::peerView(const std::string &rootCollection, const Json &data) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    Json view = Json::object();
    if (!rule || !data.is_object())
        return view;
    for (const auto &[key, value] : data.items())
        if (std::find(rule->peerFields.begin(), rule->peerFields.end(), key) != rule->peerFields.end())
            view[key] = value;
    return view;
}

bool AccessRules::allowsFieldChanges(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                                     const Json *before, const Json &after) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    if (!rule)
        return false;
    const auto changed = [before, &after](const std::string &field) { return fieldOf(before, field) != fieldOf(&after, field); };
    const auto anyChanged = [&changed](const std::vector<std::string> &fields) {
        return std::any_of(fields.begin(), fields.end(), changed);
    };
    if (anyChanged(rule->serverOnlyFields))
        return false;
    const bool coachesHere = caller.isCoach && caller.organizationId && namesText(before, "organizationId", *caller.organizationId);
    if (anyChanged(rule->coachOnlyFields) && !caller.isAdmin && !coachesHere)
        return false;
    if (!caller.isAdmin && !coachesHere) {
        for (const auto &field : rule->growingFields) {
            const Json old = fieldOf(before, field);
            const Json now = fieldOf(&after, field);
            const double from = old.is_number() ? old.get<double>() : 0.0;
            if (changed(field) && !(now.is_number() && now.get<double>() >= from))
                return false;
        }
    }
    if (before && anyChanged(rule->ownershipFields) && !isOwner(caller, *rule, rootId, before)) {
        // A document that names no owner yet is taken by whoever may write it.
        const bool namesAnOwner = rule->ownerIsDocumentId ||
                                  std::any_of(rule->ownerFields.begin(), rule->ownerFields.end(), [before](const auto &field) {
                                      const Json owner = fieldOf(before, field);
                                      return owner.is_string() && !owner.get_ref<const std::string &>().empty();
                                  });
        if (namesAnOwner)
            return false;
    }
    // A document moves into an organisation only the caller's own.
    if (changed("organizationId")) {
        const Json organization = fieldOf(&after, "organizationId");
        if (!organization.is_null() && !(caller.organizationId && organization == *caller.organizationId))
            return false;
    }
    return true;
}

bool AccessRules::allowsCreate(const Caller &caller, const std::vector<std::string> &pathSegments) const
{
    const CollectionRule *rule = ruleFor(pathSegments[0]);
    if (!rule)
        return false;
    if (!rule->ownerIsDocumentId || pathSegments[1] == caller.uid)
        return true;
    return caller.isCoach && pathSegments.size() == 4 &&
           std::find(rule->coachesCreateIn.begin(), rule->coachesCreateIn.end(), pathSegments[2]) != rule->coachesCreateIn.end();
}

bool AccessRules::isOwnersAddOnly(const Caller &caller, const std::string &rootCollection) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    return rule && rule->ownersAddOnly && !(rule->administratorsReach && caller.isAdmin);
}

bool AccessRules::allowsOwnerAdd(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                                 const Json &data) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    return rule && !caller.uid.empty() && isOwner(caller, *rule, rootId, &data);
}

bool AccessRules::allowsWriteIn(const Caller &caller, const std::string &rootCollection) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    return rule && !rule->serverWritten && (!rule->sharedAdminWritten || caller.isAdmin);
}

bool AccessRules::allowsSignedOutCreate(const std::string &collectionPath, const Json &data) const
{
    if (collectionPath != "SupportTickets")
        return false;
    const auto refuse = [](const std::string &why) { throw BackendError("invalid-argument", "support ticket: " + why); };
    if (!data.is_object())
        refuse("not a map");
    // The support form's keys with the longest text each may hold.
    static const std::vector<std::pair<std::string, size_t>> kTexts{
        {"subject", 200}, {"email", 320}, {"message", 20'000}, {"os", 32}, {"stacktrace", 50'000}, {"error", 10'000}};
    static constexpr size_t kMaxAttachments = 10;
    static constexpr size_t kMaxAddress = 2'048;
    for (const auto &[key, value] : data.items()) {
        if (key == "date") {
            if (!value.is_null() && !value.is_number_integer())
                refuse("\"date\" is no whole number");
        } else if (key == "uid") {
            // Nobody is signed in, so the ticket speaks for no account.
            if (!value.is_null())
                refuse("a signed-out ticket names no user");
        } else if (key == "attachments") {
            if (value.is_null())
                continue;
            if (!value.is_array() || value.size() > kMaxAttachments)
                refuse("at most 10 attachment addresses");
            const std::string media = m_mediaAddress ? (++m_outsideAnswers, m_mediaAddress()) : std::string();
            for (const Json &address : value) {
                const bool onMediaHost = address.is_string() && !media.empty() && address.get_ref<const std::string &>().size() <= kMaxAddress &&
                                         address.get_ref<const std::string &>().compare(0, media.size(), media) == 0 &&
                                         address.get_ref<const std::string &>().find("..") == std::string::npos;
                if (!onMediaHost)
                    refuse("attachments lie on this service's media host only");
            }
        } else {
            const auto limit = std::find_if(kTexts.begin(), kTexts.end(), [&](const auto &text) { return text.first == key; });
            if (limit == kTexts.end())
                refuse("unknown key \"" + key + "\"");
            if (!value.is_null() && (!value.is_string() || value.get_ref<const std::string &>().size() > limit->second))
                refuse("\"" + key + "\" is no text of at most " + std::to_string(limit->second) + " bytes");
        }
    }
    return true;
}

bool AccessRules::allowsCoachWrite(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                                   const Json *before, const Json *after) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    if (rule && rule->organizationRunnersWrite)
        return (caller.isCoach && caller.organizationId == rootId) ||
               (m_organizationFounder && !caller.uid.empty() && m_organizationFounder(rootId) == caller.uid);
    if (!rule || !(rule->organizationCoachesWrite || rule->ownersOrOrganizationCoachesWrite))
        return true;
    if (rule->ownersOrOrganizationCoachesWrite && isOwner(caller, *rule, {}, before ? before : after))
        return true;
    if (!caller.isCoach || !caller.organizationId)
        return false;
    const auto coachesHere = [&](const Json *data) { return !data || namesText(data, "organizationId", *caller.organizationId); };
    return coachesHere(before) && coachesHere(after);
}

const std::vector<std::string> *AccessRules::authorFieldsAt(const CollectionRule &rule,
                                                           const std::vector<std::string> &pathSegments) const
{
    if (pathSegments.size() <= 2)
        return &rule.authorFields;
    // The sub-collection that holds the document.
    const auto nested = rule.nestedAuthorFields.find(pathSegments[pathSegments.size() - 2]);
    return nested == rule.nestedAuthorFields.end() ? nullptr : &nested->second;
}

bool AccessRules::allowsAuthorWrite(const Caller &caller, const std::vector<std::string> &pathSegments,
                                    const Json *before, const Json *after) const
{
    const CollectionRule *rule = pathSegments.empty() ? nullptr : ruleFor(pathSegments.front());
    if (!rule)
        return false;
    const std::vector<std::string> *fields = authorFieldsAt(*rule, pathSegments);
    if (!rule->authorsOnlyWrite || !fields || fields->empty())
        return true;
    const auto namesCaller = [&](const Json *data) {
        return std::any_of(fields->begin(), fields->end(), [&](const std::string &field) { return namesText(data, field, caller.uid); });
    };
    // An existing document is its author's; a new one must name whoever writes it.
    return before ? namesCaller(before) : (!after || namesCaller(after));
}

bool AccessRules::allowsAuthorship(const Caller &caller, const std::vector<std::string> &pathSegments, const Json *before,
                                   const Json &after, const Json *rootData) const
{
    const CollectionRule *rule = pathSegments.empty() ? nullptr : ruleFor(pathSegments.front());
    if (!rule)
        return false;
    const bool nested = pathSegments.size() > 2;
    // The sub-collection that holds a nested document.
    const std::string subCollection = nested ? pathSegments[pathSegments.size() - 2] : std::string();
    static const std::vector<std::string> kNone;
    const std::vector<std::string> *authors = authorFieldsAt(*rule, pathSegments);
    const std::vector<std::string> *fields = authors ? authors : &kNone;
    const auto delegated = nested ? rule->organizationCoachesNameParticipantsWith.find(subCollection)
                                  : rule->organizationCoachesNameParticipantsWith.end();
    const bool coachesRoot = delegated != rule->organizationCoachesNameParticipantsWith.end() &&
                             !fieldOf(&after, delegated->second).is_null() && caller.isCoach && caller.organizationId &&
                             namesText(rootData, "organizationId", *caller.organizationId);
    const auto participates = [&](const std::string &uid) { return anyListNames(rootData, rule->participantFields, uid); };
    const bool authorsNamed = std::all_of(fields->begin(), fields->end(), [&](const std::string &field) {
        const Json value = fieldOf(&after, field);
        if (value.is_null() || (before && fieldOf(before, field) == value))
            return true;
        if (!value.is_string())
            return false;
        const auto &named = value.get_ref<const std::string &>();
        return named == caller.uid || (coachesRoot && participates(named));
    });
    if (!authorsNamed)
        return false;
    const auto readers = nested ? rule->nestedReaderFields.find(subCollection) : rule->nestedReaderFields.end();
    if (readers == rule->nestedReaderFields.end())
        return true;
    const Json author = fields->empty() ? Json() : fieldOf(&after, fields->front());
    return std::all_of(readers->second.begin(), readers->second.end(), [&](const std::string &field) {
        const Json was = fieldOf(before, field);
        const Json now = fieldOf(&after, field);
        if (now.is_null())
            return was.is_null() || (was.is_array() && was.empty());
        if (!now.is_array())
            return false;
        const auto holds = [](const Json &list, const Json &uid) {
            return list.is_array() && std::find(list.begin(), list.end(), uid) != list.end();
        };
        // Nobody is taken out of a list that says who has read.
        if (was.is_array() && !std::all_of(was.begin(), was.end(), [&](const Json &uid) { return holds(now, uid); }))
            return false;
        return std::all_of(now.begin(), now.end(), [&](const Json &uid) {
            if (holds(was, uid))
                return true;
            return before ? uid == Json(caller.uid) : (uid == author && !author.is_null());
        });
    });
}

SqlFragment AccessRules::ruleCondition(const Caller &caller, const CollectionRule &rule,
                                       const std::vector<std::string> &fieldsRead, const std::string &rootAlias) const
{
    const std::string data = rootAlias + ".data";
    SqlFragment f;
    if (rule.sharedAdminWritten || (rule.administratorsReach && caller.isAdmin))
        return f.append("1");
    if (rule.ownersAddOnly)
        return f.append("0");
    f.append("(0");
    if (rule.ownerIsDocumentId)
        f.append(" OR d.root_id = ").bind(caller.uid);
    if (rule.coachesOfOwnerOrganization && caller.isCoach && caller.organizationId) {
        f.append(" OR EXISTS (SELECT 1 FROM documents u WHERE u.path = 'Users/' || d.root_id AND ");
        f.append("json_extract(u.data, '$.organizationId') IS ").bind(*caller.organizationId).append(")");
    }
    if (rule.organizationIsDocumentId && caller.organizationId)
        f.append(" OR d.root_id = ").bind(*caller.organizationId);
    if (rule.affiliatePartnerIsDocumentId && caller.affiliatePartnerId)
        f.append(" OR d.root_id = ").bind(*caller.affiliatePartnerId);
    if (rule.affiliateCodeIsDocumentId)
        for (const auto &code : caller.affiliateCodes)
            f.append(" OR d.root_id = ").bind(code);
    for (const auto &field : rule.ownerFields)
        f.append(" OR json_extract(" + data + ", ").bind("$.\"" + field + "\"").append(") IS ").bind(caller.uid);
    std::vector<std::string> listsNamingCaller = rule.participantFields;
    listsNamingCaller.insert(listsNamingCaller.end(), rule.assigneeFields.begin(), rule.assigneeFields.end());
    for (const auto &field : listsNamingCaller) {
        f.append(" OR (json_type(" + data + ", ").bind("$.\"" + field + "\"").append(") = 'array' AND EXISTS (SELECT 1 ");
        f.append("FROM json_each(" + data + ", ").bind("$.\"" + field + "\"").append(") p WHERE p.type = 'text' AND p.value = ");
        f.bind(caller.uid).append("))");
    }
    if (rule.sharedCreatorUid)
        f.append(" OR (d.path = d.root AND json_extract(" + data + ", '$.creatorUid') IS ").bind(*rule.sharedCreatorUid).append(")");
    const bool peer = !rule.peerFields.empty() && !caller.isCoach;
    const bool peersSeeFieldsRead = std::all_of(fieldsRead.begin(), fieldsRead.end(), [&rule](const std::string &field) {
        return std::find(rule.peerFields.begin(), rule.peerFields.end(), field) != rule.peerFields.end();
    });
    if (rule.organizationScoped && caller.organizationId && (!rule.organizationCoachesOnly || caller.isCoach) &&
        (!peer || peersSeeFieldsRead)) {
        // A member who is no coach reaches the top-level documents only, not what is nested under them.
        const bool topLevelOnly = (rule.nestedOrganizationCoachesOnly || peer) && !caller.isCoach;
        f.append(topLevelOnly ? " OR (d.path = d.root AND json_extract(" : " OR (json_extract(");
        f.append(data + ", '$.organizationId') IS ").bind(*caller.organizationId);
        if (rule.membersReadPublishedOnly && !caller.isCoach)
            f.append(" AND json_extract(" + data + ", '$.availability') IS 'public'");
        f.append(")");
    }
    f.append(")");
    return f;
}

SqlFragment AccessRules::sqlCondition(const Caller &caller, const std::optional<std::string> &rootCollection,
                                      const std::vector<std::string> &fieldsRead, const std::string &rootAlias) const
{
    SqlFragment f;
    if (caller.uid.empty())
        return f.append("0");
    if (rootCollection) {
        const auto found = m_rules.find(*rootCollection);
        return found == m_rules.end() ? f.append("0") : ruleCondition(caller, found->second, fieldsRead, rootAlias);
    }
    f.append("(0");
    for (const auto &[collection, rule] : m_rules)
        f.append(" OR (d.root_collection = ").bind(collection).append(" AND ").append(ruleCondition(caller, rule, fieldsRead, rootAlias)).append(")");
    return f.append(")");
}

void AccessRules::checkContactLookup(const Caller &caller, const std::string &rootCollection,
                                     const std::vector<FieldFilter> &filters) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    if (!rule || !rule->contactField || caller.isAdmin)
        return;
    for (const FieldFilter &filter : filters) {
        if (filter.field != *rule->contactField)
            continue;
        const bool equality = filter.op == "==" && filter.value.is_string();
        const std::string contact = equality ? filter.value.get<std::string>() : std::string();
        const bool own = equality && caller.email == contact;
        const bool heldByCoachedOrganization = equality && caller.isCoach && caller.organizationId && m_contactHeld &&
                                               (++m_outsideAnswers, m_contactHeld(*caller.organizationId, contact));
        if (!own && !heldByCoachedOrganization)
            throw BackendError("permission-denied", "Missing or insufficient permissions to look up " + rootCollection +
                                                        " by " + filter.field);
    }
}

bool AccessRules::grantedByFilters(const Caller &caller, const std::string &rootCollection,
                                   const std::vector<FieldFilter> &filters) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    if (caller.uid.empty() || !rule)
        return false;
    return std::any_of(filters.begin(), filters.end(), [&](const FieldFilter &filter) {
        if (filter.op != "==" || !filter.value.is_string())
            return false;
        const auto &value = filter.value.get_ref<const std::string &>();
        const bool owner = value == caller.uid &&
                           std::find(rule->ownerFields.begin(), rule->ownerFields.end(), filter.field) != rule->ownerFields.end();
        // Where members see one another in part, the rows still need deciding one by one.
        const bool organization = rule->organizationScoped && caller.organizationId && filter.field == "organizationId" &&
                                  value == *caller.organizationId && (!rule->organizationCoachesOnly || caller.isCoach) &&
                                  (!rule->membersReadPublishedOnly || caller.isCoach) &&
                                  (rule->peerFields.empty() || caller.isCoach);
        return owner || organization;
    });
}

} // namespace movara::backend

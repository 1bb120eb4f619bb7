#include "backend/documents/access-rules.h"

#include <algorithm>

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

} // namespace

AccessRules AccessRules::standard()
{
    AccessRules rules;
    // Records name their owner under one of these keys and whom they are shared with in one of these lists;
    // an organisation's records carry its id.
    CollectionRule owned{.ownerFields = {"uid", "userId", "ownerId", "coachUid", "createdBy", "creatorUid"},
                         .participantFields = {"participants", "participantUids"},
                         .organizationScoped = true};
    owned.ownershipFields = owned.ownerFields;
    owned.ownershipFields.insert(owned.ownershipFields.end(), owned.participantFields.begin(), owned.participantFields.end());
    owned.ownershipFields.push_back("recipientUid");
    for (const char *collection :
         {"WorkoutThreads", "Routines", "Programs", "Lectures", "ExercisePresets", "Abilities", "Prescriptions",
          "Leads", "MessageThreads", "Posts", "Products", "UserEvents", "SupportTickets", "Errors", "ScheduleStatus",
          "ProgressMedia", "AiAssistantTasks", "MlCaptureSessions", "VideoProcessingStatus", "AffiliatePartners",
          "Affiliates"})
        rules.set(collection, owned);
    CollectionRule users = owned;
    users.ownerIsDocumentId = true;
    // Roles, membership and the links between coach, client and affiliate partner are granted by the server;
    // the review allowance is the coach's to give.
    users.serverOnlyFields = {"isAdmin", "isCoach", "organizationId", "coachUid", "clientIds", "affiliatePartnerId"};
    users.coachOnlyFields = {"allowedReviewSubmissions"};
    rules.set("Users", users);
    const CollectionRule organization{.organizationIsDocumentId = true, .ownerFields = {"ownerId", "ownerUid"}};
    rules.set("Organizations", organization);
    rules.set("OrganizationLandingPages", organization);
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

bool AccessRules::allows(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                         const Json *rootData) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    if (caller.uid.empty() || !rule)
        return false;
    if (isOwner(caller, *rule, rootId, rootData))
        return true;
    if (rule->organizationIsDocumentId && caller.organizationId && rootId == *caller.organizationId)
        return true;
    for (const auto &field : rule->participantFields) {
        const Json list = fieldOf(rootData, field);
        if (list.is_array() && std::find(list.begin(), list.end(), Json(caller.uid)) != list.end())
            return true;
    }
    return rule->organizationScoped && caller.organizationId && namesText(rootData, "organizationId", *caller.organizationId);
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
    if (anyChanged(rule->coachOnlyFields)) {
        const bool coachesHere = caller.isCoach && caller.organizationId && namesText(before, "organizationId", *caller.organizationId);
        if (!caller.isAdmin && !coachesHere)
            return false;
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

bool AccessRules::allowsCreate(const Caller &caller, const std::string &rootCollection, const std::string &rootId) const
{
    const CollectionRule *rule = ruleFor(rootCollection);
    return rule && (!rule->ownerIsDocumentId || rootId == caller.uid);
}

SqlFragment AccessRules::ruleCondition(const Caller &caller, const CollectionRule &rule, const std::string &rootAlias) const
{
    const std::string data = rootAlias + ".data";
    SqlFragment f;
    f.append("(0");
    if (rule.ownerIsDocumentId)
        f.append(" OR d.root_id = ").bind(caller.uid);
    if (rule.organizationIsDocumentId && caller.organizationId)
        f.append(" OR d.root_id = ").bind(*caller.organizationId);
    for (const auto &field : rule.ownerFields)
        f.append(" OR json_extract(" + data + ", ").bind("$.\"" + field + "\"").append(") IS ").bind(caller.uid);
    for (const auto &field : rule.participantFields) {
        f.append(" OR (json_type(" + data + ", ").bind("$.\"" + field + "\"").append(") = 'array' AND EXISTS (SELECT 1 ");
        f.append("FROM json_each(" + data + ", ").bind("$.\"" + field + "\"").append(") p WHERE p.type = 'text' AND p.value = ");
        f.bind(caller.uid).append("))");
    }
    if (rule.organizationScoped && caller.organizationId)
        f.append(" OR json_extract(" + data + ", '$.organizationId') IS ").bind(*caller.organizationId);
    f.append(")");
    return f;
}

SqlFragment AccessRules::sqlCondition(const Caller &caller, const std::optional<std::string> &rootCollection,
                                      const std::string &rootAlias) const
{
    SqlFragment f;
    if (caller.uid.empty())
        return f.append("0");
    if (rootCollection) {
        const auto found = m_rules.find(*rootCollection);
        return found == m_rules.end() ? f.append("0") : ruleCondition(caller, found->second, rootAlias);
    }
    f.append("(0");
    for (const auto &[collection, rule] : m_rules)
        f.append(" OR (d.root_collection = ").bind(collection).append(" AND ").append(ruleCondition(caller, rule, rootAlias)).append(")");
    return f.append(")");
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
        const bool organization = rule->organizationScoped && caller.organizationId && filter.field == "organizationId" &&
                                  value == *caller.organizationId;
        return owner || organization;
    });
}

} // namespace movara::backend

#include "backend/documents/access-rules.h"

namespace movara::backend {

AccessRules AccessRules::standard()
{
    AccessRules rules;
    // Records name their owner under one of these keys; an organisation's records carry its id.
    const CollectionRule owned{.ownerFields = {"uid", "userId", "ownerId", "coachUid", "createdBy"},
                               .participantFields = {"participants"},
                               .organizationScoped = true};
    for (const char *collection :
         {"WorkoutThreads", "Routines", "Programs", "Lectures", "ExercisePresets", "Abilities", "Prescriptions",
          "Leads", "MessageThreads", "Posts", "Products", "UserEvents", "SupportTickets", "Errors", "ScheduleStatus",
          "ProgressMedia", "AiAssistantTasks", "MlCaptureSessions", "VideoProcessingStatus", "AffiliatePartners",
          "Affiliates"})
        rules.set(collection, owned);
    CollectionRule users = owned;
    users.ownerIsDocumentId = true;
    users.serverOnlyFields = {"isAdmin"};
    rules.set("Users", users);
    const CollectionRule organization{.organizationIsDocumentId = true, .ownerFields = {"ownerId", "ownerUid"}};
    rules.set("Organizations", organization);
    rules.set("OrganizationLandingPages", organization);
    return rules;
}

bool AccessRules::allows(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                         const Json *rootData) const
{
    const auto found = m_rules.find(rootCollection);
    if (caller.uid.empty() || found == m_rules.end())
        return false;
    const CollectionRule &rule = found->second;
    if (rule.ownerIsDocumentId && rootId == caller.uid)
        return true;
    if (rule.organizationIsDocumentId && caller.organizationId && rootId == *caller.organizationId)
        return true;
    if (!rootData || !rootData->is_object())
        return false;
    const auto textField = [rootData](const std::string &key) -> const Json * {
        const auto it = rootData->find(key);
        return it != rootData->end() && it->is_string() ? &*it : nullptr;
    };
    for (const auto &field : rule.ownerFields)
        if (const Json *value = textField(field); value && *value == caller.uid)
            return true;
    for (const auto &field : rule.participantFields) {
        const auto it = rootData->find(field);
        if (it != rootData->end() && it->is_array())
            for (const Json &element : *it)
                if (element.is_string() && element == caller.uid)
                    return true;
    }
    if (rule.organizationScoped && caller.organizationId)
        if (const Json *value = textField("organizationId"); value && *value == *caller.organizationId)
            return true;
    return false;
}

bool AccessRules::changesServerOnlyField(const std::string &rootCollection, const Json *before, const Json *after) const
{
    const auto found = m_rules.find(rootCollection);
    if (found == m_rules.end())
        return false;
    const auto valueOf = [](const Json *data, const std::string &field) {
        if (!data || !data->is_object())
            return Json();
        const auto it = data->find(field);
        return it == data->end() ? Json() : *it;
    };
    for (const auto &field : found->second.serverOnlyFields)
        if (valueOf(before, field) != valueOf(after, field))
            return true;
    return false;
}

SqlFragment AccessRules::ruleCondition(const Caller &caller, const CollectionRule &rule) const
{
    SqlFragment f;
    f.append("(0");
    if (rule.ownerIsDocumentId)
        f.append(" OR d.root_id = ").bind(caller.uid);
    if (rule.organizationIsDocumentId && caller.organizationId)
        f.append(" OR d.root_id = ").bind(*caller.organizationId);
    for (const auto &field : rule.ownerFields)
        f.append(" OR json_extract(r.data, ").bind("$.\"" + field + "\"").append(") IS ").bind(caller.uid);
    for (const auto &field : rule.participantFields) {
        f.append(" OR (json_type(r.data, ").bind("$.\"" + field + "\"").append(") = 'array' AND EXISTS (SELECT 1 ");
        f.append("FROM json_each(r.data, ").bind("$.\"" + field + "\"").append(") p WHERE p.type = 'text' AND p.value = ");
        f.bind(caller.uid).append("))");
    }
    if (rule.organizationScoped && caller.organizationId)
        f.append(" OR json_extract(r.data, '$.organizationId') IS ").bind(*caller.organizationId);
    f.append(")");
    return f;
}

SqlFragment AccessRules::sqlCondition(const Caller &caller, const std::optional<std::string> &rootCollection) const
{
    SqlFragment f;
    if (caller.uid.empty())
        return f.append("0");
    if (rootCollection) {
        const auto found = m_rules.find(*rootCollection);
        return found == m_rules.end() ? f.append("0") : ruleCondition(caller, found->second);
    }
    f.append("(0");
    for (const auto &[collection, rule] : m_rules)
        f.append(" OR (d.root_collection = ").bind(collection).append(" AND ").append(ruleCondition(caller, rule)).append(")");
    return f.append(")");
}

} // namespace movara::backend

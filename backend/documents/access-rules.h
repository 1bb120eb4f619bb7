#pragma once

#include "backend/documents/document-query.h"
#include "backend/json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara::backend {

/// Who asks: the signed-in account (an empty uid when nobody is signed in), and the organisation and roles
/// named on that account's user document, which only the server sets.
struct Caller {
    std::string uid;
    std::optional<std::string> organizationId;
    bool isCoach = false;
    bool isAdmin = false;
    /// The e-mail on the caller's own user document, when it has one.
    std::optional<std::string> email;
    /// The affiliate partner the server made the caller (their user document's "affiliatePartnerId"), and
    /// that partner's referral codes.
    std::optional<std::string> affiliatePartnerId;
    std::vector<std::string> affiliateCodes;

    bool operator==(const Caller &) const = default;
};

/// How much of a top-level document a caller reaches.
enum class Reach {
    none,
    /// The rule's peer fields only, and never to write: another member's record seen through the organisation.
    peer,
    /// The whole document, never to write: what the back end ships for everybody.
    readOnly,
    whole,
};

/// On what grounds a caller reaches the documents of one top-level collection. A document nested under
/// another (Users/{uid}/ExerciseEntries/{id}) is reached on the grounds of the top-level document it lies
/// under. Any one ground is enough; a collection without a rule is reached by nobody.
struct CollectionRule {
    /// The document id is the caller's uid (Users/{uid} and everything under it).
    bool ownerIsDocumentId = false;
    /// The document id is the caller's organisation (Organizations/{orgId}).
    bool organizationIsDocumentId = false;
    /// The document id is the affiliate partner the caller is (AffiliatePartners/{partnerId}).
    bool affiliatePartnerIsDocumentId = false;
    /// The document id is one of the referral codes of the caller's affiliate partner (Affiliates/{code}).
    bool affiliateCodeIsDocumentId = false;
    /// Fields whose text value is the caller's uid.
    std::vector<std::string> ownerFields;
    /// List fields that name the caller's uid.
    std::vector<std::string> participantFields;
    /// List fields that name the users a document is assigned to: each of them reads it and what lies under
    /// it, and writes none of it on that ground (a coach's routine given to one client).
    std::vector<std::string> assigneeFields;
    /// Sub-collections of a document keyed by user id in which a coach creates documents too, for the user to
    /// see (Users/{uid}/AssessmentForms: the forms a coach assigns). Whether the coach reaches that user's
    /// documents at all is told by the other grounds.
    std::vector<std::string> coachesCreateIn;
    /// The document's "organizationId" is the caller's organisation.
    bool organizationScoped = false;
    /// The organisation ground holds for the organisation's coaches only: the documents are one user's own
    /// (workouts, chats, schedules), which the user's coach follows and the other members never see.
    bool organizationCoachesOnly = false;
    /// The same for the documents nested under a top-level document (a user's entries, schedules, notes),
    /// while the top-level document itself stays visible to every member.
    bool nestedOrganizationCoachesOnly = false;
    /// The organisation ground holds for a member who is no coach only once the document is published to the
    /// organisation (its "availability" is "public"): content its coach keeps private reaches a client only
    /// by being assigned to them.
    bool membersReadPublishedOnly = false;
    /// When not empty, a member who reaches a top-level document on the organisation ground alone and is no
    /// coach sees only these of its fields and never writes it, nor reaches what is nested under it: another
    /// member's record, of which chats, threads and posts show the name and the picture.
    std::vector<std::string> peerFields;
    /// Top-level fields that callers may not change; only the server sets them (roles, organisation
    /// membership, coach links, affiliate ids).
    std::vector<std::string> serverOnlyFields;
    /// Top-level fields that only an administrator or a coach of the document's organisation changes.
    std::vector<std::string> coachOnlyFields;
    /// Top-level counters that only grow unless an administrator or a coach of the document's organisation
    /// sets them (the review submissions a user has used against the allowance the coach gave).
    std::vector<std::string> growingFields;
    /// Top-level fields that name who owns or shares a document: only an owner changes them, so that someone
    /// who shares a document cannot take it over or let others in.
    std::vector<std::string> ownershipFields;
    /// Top-level fields that name who made a document (its creator, sender or author): whoever creates the
    /// document or changes such a field names themself, so that nobody writes in another's name.
    std::vector<std::string> authorFields;
    /// The same for the documents of sub-collections under this collection, by sub-collection id
    /// (MessageThreads/{id}/Messages/{id}: "Messages").
    std::map<std::string, std::vector<std::string>> nestedAuthorFields;
    /// Only whoever a document names in its author fields (nested: the sub-collection's author fields)
    /// changes or deletes it, and a new one must name its creator there: what one member publishes to the
    /// organisation is not another member's to rewrite or remove.
    bool authorsOnlyWrite = false;
    /// A coach of the top-level document's organisation may name one of its participants in the author
    /// fields of a nested document of these sub-collections, when it carries the given field: a coach posts
    /// a set that a client recorded on the coach's device into their chat as the client's submission, and
    /// writes nothing else in another's name.
    std::map<std::string, std::string> organizationCoachesNameParticipantsWith;
    /// List fields of nested documents, by sub-collection id, that say who has read a document: a caller adds
    /// only themself and takes nobody out, and a new document names nobody but its author (the value of its
    /// first author field).
    std::map<std::string, std::vector<std::string>> nestedReaderFields;
    /// The document id is a user id: a coach of that user's organisation reaches the document.
    bool coachesOfOwnerOrganization = false;
    /// A field naming the user a document is for: the organisation ground holds only while that user belongs
    /// to the document's organisation, so that a coach cannot file a document for somebody else's client
    /// under an organisation of their own. A document that names nobody there is not affected.
    std::optional<std::string> ownerInOrganizationField;
    /// Only coaches of the document's organisation create, change or delete it, before and after the write;
    /// its members read it (what an organisation sells is set by its coaches).
    bool organizationCoachesWrite = false;
    /// Only the document's owner, or a coach of its organisation before and after the write, creates, changes
    /// or deletes it; the other members of the organisation read it.
    bool ownersOrOrganizationCoachesWrite = false;
    /// Only a coach of the organisation that the document id names, or that organisation's founder (the
    /// "creatorUid" of its organisation document, which only the server writes), creates, changes or deletes
    /// it: nobody claims the record or the public page of an organisation they do not run.
    bool organizationRunnersWrite = false;
    /// Every signed-in caller reads the collection's documents; only administrators write them.
    bool sharedAdminWritten = false;
    /// Every signed-in caller reads the top-level documents whose "creatorUid" is this uid, one that no account
    /// can have, and nobody but the server writes them or what lies under them: the shipped catalogue.
    std::optional<std::string> sharedCreatorUid;
    /// Administrators reach every document of the collection (the administrator console).
    bool administratorsReach = false;
    /// A field that holds a person's contact address: a query that filters on it tells whether somebody with
    /// that address has an account, whatever the rows it answers. Such a query is answered to an
    /// administrator, to a caller asking for the address on their own record, and, by an equality on the
    /// address, to a coach of an organisation that holds something the person sent it under that address
    /// (a form a coach may invite them from); anybody else is refused.
    std::optional<std::string> contactField;
    /// Only the server writes the collection (logs it keeps of its own work); callers at most read it.
    bool serverWritten = false;
    /// Callers only add documents that name them as owner and never read, change or delete one again;
    /// administrators reach them all (reports that may hold details of a user's data).
    bool ownersAddOnly = false;
    /// A signed-in caller may follow a document of the collection that does not exist yet (its id is a
    /// random one the caller chose): the follower is told it is missing, and once it exists the other rules
    /// decide. The App listens to a task before the server writes it.
    bool absentFollowable = false;
};

/// The access rules of the store, one per top-level collection; deny by default.
class AccessRules {
public:
    /// The organisation named on a user's document; none when the user or the field is missing.
    using UserOrganization = std::function<std::optional<std::string>(const std::string &uid)>;
    /// The founder an organisation's document names; none when the organisation or the field is missing.
    using OrganizationFounder = std::function<std::optional<std::string>(const std::string &organizationId)>;

    /// The rules of every collection the App uses.
    static AccessRules standard();

    /// How the rules look up another user's organisation (for coachesOfOwnerOrganization); the store that
    /// holds the user documents installs it.
    void setUserOrganization(UserOrganization lookup) { m_userOrganization = std::move(lookup); }
    /// How the rules look up an organisation's founder (for organizationRunnersWrite).
    void setOrganizationFounder(OrganizationFounder lookup) { m_organizationFounder = std::move(lookup); }

    /// The top-level collections that have a rule, in name order: every other one is reached by nobody.
    std::vector<std::string> collections() const;

    void set(const std::string &rootCollection, CollectionRule rule) { m_rules[rootCollection] = std::move(rule); }

    /// Whether an organisation holds something a person sent it under this contact address (for
    /// contactField); the host that keeps those records installs it. Until then no organisation holds any.
    using ContactHeld = std::function<bool(const std::string &organizationId, const std::string &contact)>;
    void setContactHeld(ContactHeld held) { m_contactHeld = std::move(held); }
    /// How many answers the rules have taken from outside the documents (the contacts held, the media
    /// address) so far: a decision made while it grew rests on more than the documents.
    uint64_t outsideAnswers() const { return m_outsideAnswers; }

    /// Whether the caller may ask a query with these filters of the collection (see contactField); throws
    /// BackendError("permission-denied") when not. rootCollection is the collection a collection-group query
    /// names, or the top-level collection of a query over one.
    void checkContactLookup(const Caller &caller, const std::string &rootCollection,
                            const std::vector<FieldFilter> &filters) const;

    /// The address prefix of this back end's media host ("http://127.0.0.1:port/cdn/"); the store that
    /// serves the media installs it. Empty until then.
    void setMediaAddress(std::function<std::string()> address) { m_mediaAddress = std::move(address); }

    /// Whether a caller who is not signed in may add this document to the collection: only a support
    /// ticket of the support form's keys, with texts of bounded length, no user id, and at most ten
    /// attachment addresses on this back end's media host. Throws BackendError("invalid-argument") naming
    /// the first fault of a ticket, and answers false for every other collection.
    bool allowsSignedOutCreate(const std::string &collectionPath, const Json &data) const;

    /// Whether the caller may turn a top-level document from before (none when it is new) into after, as far
    /// as its protected fields go: server-only, coach-only and ownership fields, and the organisation it lies in.
    bool allowsFieldChanges(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                            const Json *before, const Json &after) const;

    /// Whether the caller may create the document at the path (top-level or nested): under a collection keyed by
    /// user id, only that user creates, but in the sub-collections the rule opens to coaches.
    bool allowsCreate(const Caller &caller, const std::vector<std::string> &pathSegments) const;
    /// Whether the collection takes only additions from its owners (see CollectionRule::ownersAddOnly).
    bool isOwnersAddOnly(const Caller &caller, const std::string &rootCollection) const;
    /// Whether the new document of such a collection names the caller as its owner.
    bool allowsOwnerAdd(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                        const Json &data) const;

    /// Whether the caller may write anywhere under the top-level collection at all (shared documents are the
    /// administrators' to write).
    bool allowsWriteIn(const Caller &caller, const std::string &rootCollection) const;

    /// Whether the caller may turn a top-level document with this id from before into after (either none)
    /// where the collection lets only its organisation's coaches (or runners) write.
    bool allowsCoachWrite(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                          const Json *before, const Json *after) const;

    /// Whether a document written at path (top-level or nested) names the caller in each of its author fields
    /// that is new or changed (or, where the rule lets them, names a participant of the top-level document
    /// its organisation's coach writes); a field left absent or null names nobody and passes. Its reader
    /// lists may grow by the caller only. rootData is the top-level document a nested one lies under.
    bool allowsAuthorship(const Caller &caller, const std::vector<std::string> &pathSegments, const Json *before,
                          const Json &after, const Json *rootData = nullptr) const;

    /// Whether the caller may turn the document at path from before into after (none: a deletion; before
    /// none: a creation) where the collection lets only authors write.
    bool allowsAuthorWrite(const Caller &caller, const std::vector<std::string> &pathSegments, const Json *before,
                           const Json *after) const;
    /// How much the caller reaches of a top-level document with this id and data (none while it does not
    /// exist), or, with nested, of the documents nested under it (those are reached whole or not at all).
    Reach reach(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                const Json *rootData, bool nested = false) const;
    bool allows(const Caller &caller, const std::string &rootCollection, const std::string &rootId,
                const Json *rootData, bool nested = false) const
    {
        return reach(caller, rootCollection, rootId, rootData, nested) != Reach::none;
    }

    /// Whether some callers reach the collection's top-level documents as peers only.
    bool hasPeerFields(const std::string &rootCollection) const;
    /// Whether a missing top-level document of the collection may be read as missing.
    bool absentFollowable(const std::string &rootCollection) const;
    /// What a peer sees of a top-level document's data: its peer fields, in the document's order.
    Json peerView(const std::string &rootCollection, const Json &data) const;

    /// The reach decision as SQL over the documents table (alias d) and its top-level document (alias r, or
    /// d itself for top-level documents), for query results. When rootCollection is given only that
    /// collection's rule is used. fieldsRead are the top-level fields the query filters and orders on: a
    /// peer's document is judged on what the peer sees of it, where a hidden field is missing and so matches
    /// nothing, so it is left out when the query reads a field that peers do not see.
    SqlFragment sqlCondition(const Caller &caller, const std::optional<std::string> &rootCollection,
                             const std::vector<std::string> &fieldsRead, const std::string &rootAlias = "r") const;

    /// Whether the filters of a query over a top-level collection alone grant the caller every document that
    /// passes them, whole: an equality filter that names the caller as owner, or their organisation.
    bool grantedByFilters(const Caller &caller, const std::string &rootCollection,
                          const std::vector<FieldFilter> &filters) const;

private:
    const CollectionRule *ruleFor(const std::string &rootCollection) const;
    /// The author fields that apply at path: the top-level ones, or the sub-collection's (none when it has none).
    const std::vector<std::string> *authorFieldsAt(const CollectionRule &rule, const std::vector<std::string> &pathSegments) const;
    bool isOwner(const Caller &caller, const CollectionRule &rule, const std::string &rootId, const Json *data) const;
    SqlFragment ruleCondition(const Caller &caller, const CollectionRule &rule, const std::vector<std::string> &fieldsRead,
                              const std::string &rootAlias) const;

    bool coachesOwner(const Caller &caller, const CollectionRule &rule, const std::string &rootId) const;
    /// The reach of a member on the ground that the document lies in the caller's organisation.
    Reach organizationReach(const Caller &caller, const CollectionRule &rule, const Json *rootData, bool nested) const;

    std::map<std::string, CollectionRule> m_rules;
    UserOrganization m_userOrganization;
    OrganizationFounder m_organizationFounder;
    ContactHeld m_contactHeld;
    std::function<std::string()> m_mediaAddress;
    mutable uint64_t m_outsideAnswers = 0;
};

} // namespace movara::backend

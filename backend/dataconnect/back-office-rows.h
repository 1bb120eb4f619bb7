#pragma once

#include "backend/dataconnect/relational-store.h"
#include "backend/documents/document-store.h"
#include "backend/json.h"

#include <optional>
#include <string>

namespace movara::backend::dataconnect {

/// The rows of the back office that the back end writes itself: the member rows, which mirror the user
/// documents, and the client activities that user events and new leads stand for. No client operation writes
/// them. Each call runs inside the store's current transaction, or in one of its own.
class BackOfficeRows {
public:
    explicit BackOfficeRows(RelationalStore &store) : m_store(store) {}

    /// Writes what a commit of the document store changes in the back office, as one transaction: the member
    /// row of each user document, the activity of each new user event.
    void keep(const std::vector<DocumentStore::CommittedChange> &changes);
    /// Whether a commit changes anything that the back office keeps, so that others never open the store.
    static bool concerns(const std::vector<DocumentStore::CommittedChange> &changes);

    /// Mirrors a user document into its member row; a document that is gone, or that names no organisation,
    /// leaves no row.
    void putUser(const std::string &uid, const std::optional<Json> &document);
    /// Adds the activity that a user event ("UserEvents" document) stands for, when its user is a member of
    /// an organisation and its type has one; the event's id keeps a repeated write from adding it twice.
    void addActivityFor(const std::string &eventId, const Json &event);
    /// Stores a coaching lead of an organisation (its fields as the lead rows carry them); the store announces
    /// it in the organisation's feed.
    void addLead(const Json &lead);
    /// Stores an activity row as it is given; for activities that no event here stands for.
    void addActivity(const Json &activity);

private:
    RelationalStore &m_store;
};

} // namespace movara::backend::dataconnect

#pragma once

#include "backend/sqlite-database.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace movara::backend {

/// One field index: for the documents of every collection with one id that hold all of its fields, the kind
/// rank and value of each field and the document's row id (doc), in a table of its own ordered by (scope, k0r,
/// k0v, k1r, k1v, ..., path).
/// The scope is the document's collection path, or the collection id for an index of a collection group.
struct FieldIndex {
    std::string table;
    bool group = false;
    std::string collectionId;
    std::vector<std::string> fields;
};

/// The field indexes of the document store. The hosted database indexes every field and asks for composite
/// indexes; here an index is made the first time a query needs one (its equality fields, then its ordering
/// fields), kept in the schema and filled from then on by every write, inside the write's own transaction.
/// Each index is a table of its own, so that counts and pages read it alone and never parse a document.
class FieldIndexes {
public:
    /// Creates the catalogue when missing and reads the indexes made earlier.
    explicit FieldIndexes(SqliteDatabase &database);

    /// The index with these fields, made (and filled) when missing; none when no more indexes may be made.
    /// Runs its own transaction when it makes one: never call it inside one. Valid until the next call.
    const FieldIndex *require(bool group, const std::string &collectionId, const std::vector<std::string> &fields);

    /// The index with these fields when it is made; none otherwise. Valid until the next call of require().
    const FieldIndex *find(bool group, const std::string &collectionId, const std::vector<std::string> &fields) const;

    /// Brings every index of the document's collection up to date after a write; inside the write's
    /// transaction, after sync().
    void refresh(const std::string &collectionId, const std::string &path);

    /// Reads the catalogue again when another connection has changed the schema since, so that a write
    /// keeps up every index, whoever made it. Inside a write transaction, so that none is made meanwhile.
    void sync();

    /// Changes whenever the indexes known here change, made here or read from the catalogue again.
    uint64_t generation() const { return m_generation; }

    /// Limits that keep a caller from filling the database with indexes.
    static constexpr size_t kMaxIndexes = 200;
    static constexpr size_t kMaxFields = 16;

private:
    void load();
    void dropIndexesWithoutRowids();
    int64_t schemaVersion();
    void fill(const FieldIndex &index, const std::string *path);

    SqliteDatabase &m_database;
    /// By collection id; a deque keeps the indexes where they are while more are added.
    std::map<std::string, std::deque<FieldIndex>> m_indexes;
    size_t m_count = 0;
    int64_t m_schemaVersion = -1;
    uint64_t m_generation = 0;
};

} // namespace movara::backend

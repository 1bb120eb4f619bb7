#include "backend/documents/field-indexes.h"

#include "backend/documents/document-query.h"
#include "backend/json.h"

#include <algorithm>
#include <cstdio>

namespace movara::backend {

namespace {

constexpr const char *kCatalogue = R"sql(
CREATE TABLE IF NOT EXISTS field_indexes (
    table_name TEXT PRIMARY KEY,
    collection_group INTEGER NOT NULL,
    collection_id TEXT NOT NULL,
    fields TEXT NOT NULL
);
)sql";

/// A table name made only of a hash of the definition, so that no outside text becomes part of SQL.
std::string tableNameOf(bool group, const std::string &collectionId, const std::vector<std::string> &fields)
{
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::string_view text) {
        for (const unsigned char c : text)
            hash = (hash ^ c) * 1099511628211ull;
        hash = (hash ^ 0xffu) * 1099511628211ull;
    };
    add(group ? "group" : "collection");
    add(collectionId);
    for (const auto &field : fields)
        add(field);
    char name[40];
    std::snprintf(name, sizeof name, "field_index_%016llx", static_cast<unsigned long long>(hash));
    return name;
}

/// The scope, then the rank and value of each field.
std::vector<std::string> keyColumns(size_t count)
{
    std::vector<std::string> columns{"scope"};
    for (size_t i = 0; i < count; ++i) {
        columns.push_back("k" + std::to_string(i) + "r");
        columns.push_back("k" + std::to_string(i) + "v");
    }
    return columns;
}

std::string joined(const std::vector<std::string> &columns, const std::string &pattern, const std::string &separator)
{
    std::string text;
    for (const auto &column : columns) {
        if (!text.empty())
            text += separator;
        for (const char c : pattern)
            text += c == '@' ? column : std::string(1, c);
    }
    return text;
}

} // namespace

FieldIndexes::FieldIndexes(SqliteDatabase &database) : m_database(database)
{
    m_database.execute(kCatalogue);
    dropIndexesWithoutRowids();
    sync();
}

void FieldIndexes::dropIndexesWithoutRowids()
{
    // An index made before its entries held their document's row id can only be joined by path; it is made
    // again, filled afresh, by the first query that needs it.
    SqliteTransaction transaction(m_database);
    std::vector<std::string> old;
    {
        SqliteStatement read(m_database, "SELECT table_name FROM field_indexes WHERE NOT EXISTS "
                                         "(SELECT 1 FROM pragma_table_info(table_name) WHERE name = 'doc')");
        while (read.step())
            old.push_back(read.text(0));
    }
    if (old.empty())
        return;
    SqliteStatement forget(m_database, "DELETE FROM field_indexes WHERE table_name = ?");
    for (const auto &table : old) {
        // The names are made by tableNameOf alone, but the catalogue is data: only such a name becomes SQL.
        if (table.size() != 28 || !table.starts_with("field_index_") ||
            table.find_first_not_of("0123456789abcdef", 12) != std::string::npos)
            continue;
        m_database.execute("DROP TABLE IF EXISTS " + table);
        forget.reset();
        forget.bind(table).run();
    }
    transaction.commit();
}

int64_t FieldIndexes::schemaVersion()
{
    auto read = m_database.prepared("PRAGMA schema_version");
    read->step();
    return read->integer(0);
}

void FieldIndexes::sync()
{
    const int64_t version = schemaVersion();
    if (version == m_schemaVersion)
        return;
    load();
    m_schemaVersion = version;
}

void FieldIndexes::load()
{
    ++m_generation;
    m_indexes.clear();
    m_count = 0;
    SqliteStatement read(m_database, "SELECT table_name, collection_group, collection_id, fields FROM field_indexes");
    while (read.step()) {
        FieldIndex index{read.text(0), read.integer(1) != 0, read.text(2), {}};
        for (const Json &field : Json::parse(read.text(3)))
            index.fields.push_back(field.get<std::string>());
        m_indexes[index.collectionId].push_back(std::move(index));
        ++m_count;
    }
}

const FieldIndex *FieldIndexes::find(bool group, const std::string &collectionId, const std::vector<std::string> &fields) const
{
    const auto found = m_indexes.find(collectionId);
    if (found == m_indexes.end())
        return nullptr;
    for (const auto &index : found->second)
        if (index.group == group && index.fields == fields)
            return &index;
    return nullptr;
}

const FieldIndex *FieldIndexes::require(bool group, const std::string &collectionId, const std::vector<std::string> &fields)
{
    if (const FieldIndex *known = find(group, collectionId, fields))
        return known;
    if (fields.empty() || fields.size() > kMaxFields)
        return nullptr;
    for (const auto &field : fields)
        QuerySqlBuilder::jsonPath(field);
    FieldIndex index{tableNameOf(group, collectionId, fields), group, collectionId, fields};
    {
        SqliteTransaction transaction(m_database);
        sync();
        if (const FieldIndex *known = find(group, collectionId, fields))
            return known;
        if (m_count >= kMaxIndexes)
            return nullptr;
        // The same name with another definition would be a hash collision: that shape goes without an index.
        SqliteStatement taken(m_database, "SELECT 1 FROM field_indexes WHERE table_name = ?");
        if (taken.bind(index.table).step())
            return nullptr;
        const std::vector<std::string> columns = keyColumns(fields.size());
        // doc is the document's row id: a page joins its documents by it, one search per row instead of two.
        m_database.execute("CREATE TABLE " + index.table + " (path TEXT PRIMARY KEY NOT NULL, " +
                           joined(columns, "@", ", ") + ", doc INTEGER NOT NULL) WITHOUT ROWID");
        m_database.execute("CREATE INDEX " + index.table + "_order ON " + index.table + " (" + joined(columns, "@", ", ") +
                           ", path, doc)");
        fill(index, nullptr);
        Json names = Json::array();
        for (const auto &field : fields)
            names.push_back(field);
        SqliteStatement record(m_database, "INSERT INTO field_indexes (table_name, collection_group, collection_id, fields) "
                                           "VALUES (?, ?, ?, ?)");
        record.bindAll({index.table, int64_t(group ? 1 : 0), collectionId, names.dump()}).run();
        m_schemaVersion = schemaVersion();
        transaction.commit();
    }
    auto &ofCollection = m_indexes[collectionId];
    ofCollection.push_back(std::move(index));
    ++m_count;
    ++m_generation;
    return &ofCollection.back();
}

namespace {

/// d.path = ? AND every field of the index present: the documents an index keeps.
SqlFragment keptDocuments(const FieldIndex &index, const std::string *path)
{
    SqlFragment where;
    if (path)
        where.append("d.path = ").bind(*path);
    else
        where.append("d.collection_id = ").bind(index.collectionId);
    // A query that uses the index needs every one of its fields, so documents without one are left out.
    for (const auto &field : index.fields)
        where.append(" AND json_type(d.data, ").bind(QuerySqlBuilder::jsonPath(field)).append(") IS NOT NULL");
    return where;
}

} // namespace

void FieldIndexes::fill(const FieldIndex &index, const std::string *path)
{
    // The ranks and values come from the same SQL that a scan would compute, so both read alike.
    const std::vector<std::string> columns = keyColumns(index.fields.size());
    SqlFragment select;
    std::vector<std::string> written = columns;
    written.push_back("doc");
    select.append("INSERT INTO " + index.table + " (path, " + joined(written, "@", ", ") + ") SELECT d.path, ");
    select.append(index.group ? "d.collection_id" : "d.parent");
    for (const auto &field : index.fields)
        select.append(", ").append(QuerySqlBuilder::storedRank(field)).append(", ").append(QuerySqlBuilder::storedValue(field));
    select.append(", d.rowid FROM documents d WHERE ").append(keptDocuments(index, path));
    if (path) {
        // An entry whose values stay as they were is left untouched, so a write that changes no indexed field
        // costs the index no page.
        select.append(" ON CONFLICT(path) DO UPDATE SET " + joined(written, "@ = excluded.@", ", ") + " WHERE " +
                      joined(written, "@ IS NOT excluded.@", " OR "));
    }
    auto statement = m_database.prepared(select.sql);
    statement->bindAll(select.params).run();
}

void FieldIndexes::refresh(const std::string &collectionId, const std::string &path)
{
    const auto found = m_indexes.find(collectionId);
    if (found == m_indexes.end())
        return;
    for (const auto &index : found->second) {
        SqlFragment erase;
        erase.append("DELETE FROM " + index.table + " WHERE path = ").bind(path);
        erase.append(" AND NOT EXISTS (SELECT 1 FROM documents d WHERE ").append(keptDocuments(index, &path)).append(")");
        auto statement = m_database.prepared(erase.sql);
        statement->bindAll(erase.params).run();
        fill(index, &path);
    }
}

} // namespace movara::backend

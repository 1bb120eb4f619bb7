#pragma once

#include "models/json.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <string>

namespace movara {

class DocumentDatabase;

/// Follows one document: each change tells whether it exists and its fields. Dropping the handle stops it.
class IDocumentWatcher {
public:
    using OnChange = std::function<void(bool exists, const Json &data)>;
    virtual ~IDocumentWatcher() = default;
    virtual std::shared_ptr<void> watch(const std::string &collection, const std::string &id, OnChange onChange) = 0;
};

/// The documents service's listener as a watcher.
class DatabaseDocumentWatcher : public IDocumentWatcher {
public:
    explicit DatabaseDocumentWatcher(DocumentDatabase &database) : m_database(database) {}
    std::shared_ptr<void> watch(const std::string &collection, const std::string &id, OnChange onChange) override;

private:
    DocumentDatabase &m_database;
};

/// The object storage's download address of a stored object; fails when the object or address is not valid.
class IStorageDownloadUrls {
public:
    virtual ~IStorageDownloadUrls() = default;
    virtual QFuture<std::string> downloadUrl(const std::string &storageUrl) = 0;
};

} // namespace movara

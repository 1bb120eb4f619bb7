#include "backend/catalogue/catalogue-programs.h"

#include "backend/catalogue/catalogue-media.h"
#include "backend/catalogue/catalogue-owner.h"
#include "backend/documents/document-store.h"

#include <set>
#include <string>
#include <vector>

namespace movara::backend::catalogue {

namespace {

/// The catalogue version a program document was written from; kept in the document, so that a documents
/// store made anew beside an up-to-date relational store still gets its programs.
constexpr const char *kVersionField = "catalogueVersion";

} // namespace

bool installCataloguePrograms(DocumentStore &store, const Json &shipped, const std::string &mediaAddress)
{
    const int64_t version = shipped.at("version").get<int64_t>();
    const Json catalogue = catalogueWithMediaAddresses(shipped, mediaAddress);
    std::vector<DocumentWrite> writes;
    std::set<std::string> ids;
    for (const Json &program : catalogue.value("programs", Json::array())) {
        const std::string id = program.at("id").get<std::string>();
        ids.insert(id);
        const std::string path = "Programs/" + id;
        Json document = program;
        document["creatorUid"] = kCatalogueOwnerUid;
        document["availability"] = "public";
        document.erase("organizationId");
        document[kVersionField] = version;
        const auto stored = store.getAsServer(path);
        const int64_t storedVersion = stored ? stored->data.value(kVersionField, int64_t(0)) : 0;
        if (stored && (storedVersion > version || (storedVersion == version && stored->data == document)))
            continue;
        writes.push_back(DocumentWrite{DocumentWrite::Kind::set, path, document, false});
    }
    if (writes.empty())
        return false;
    for (const StoredDocument &existing : store.collectionAsServer("Programs")) {
        if (existing.data.value("creatorUid", Json()) != kCatalogueOwnerUid)
            continue;
        // An older program started after a newer one neither brings back what the newer one dropped nor
        // writes its own programs over the newer ones.
        if (existing.data.value(kVersionField, int64_t(0)) > version)
            return false;
        if (!ids.count(existing.id()))
            writes.push_back(DocumentWrite{DocumentWrite::Kind::remove, existing.path, Json(), false});
    }
    store.commitAsServer(writes);
    return true;
}

} // namespace movara::backend::catalogue

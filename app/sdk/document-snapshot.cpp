#include "sdk/document-snapshot.h"

namespace movara {

namespace {

/// Everything of a document's snapshot but its data.
DocumentSnapshot snapshotWithoutData(const Json &json)
{
    DocumentSnapshot snapshot;
    snapshot.path = json::reqString(json, "path");
    snapshot.id = json::reqString(json, "id");
    snapshot.exists = json::optBool(json, "exists").value_or(false);
    snapshot.createTime = json::optInt(json, "createTime").value_or(0);
    snapshot.updateTime = json::optInt(json, "updateTime").value_or(0);
    return snapshot;
}

} // namespace

DocumentSnapshot DocumentSnapshot::fromJson(const Json &json)
{
    DocumentSnapshot snapshot = snapshotWithoutData(json);
    if (const Json *data = json::optObject(json, "data"))
        snapshot.data = json::keep(*data, "data");
    return snapshot;
}

DocumentSnapshot DocumentSnapshot::fromJson(Json &&json)
{
    DocumentSnapshot snapshot = snapshotWithoutData(json);
    if (json::optObject(json, "data")) {
        Json &data = json["data"];
        // keep() refuses data nested too deep; data it would keep is moved instead of copied.
        if (json::nestedDeeperThan(data))
            json::keep(data, "data");
        snapshot.data = std::move(data);
    }
    return snapshot;
}

QuerySnapshot QuerySnapshot::fromJson(const Json &json)
{
    return QuerySnapshot{json::optList<DocumentSnapshot>(json, "documents").value_or(std::vector<DocumentSnapshot>{})};
}

QuerySnapshot QuerySnapshot::fromJson(Json &&json)
{
    QuerySnapshot snapshot;
    if (!json::optArray(json, "documents"))
        return snapshot;
    Json &documents = json["documents"];
    snapshot.docs.reserve(documents.size());
    for (Json &document : documents) {
        if (!document.is_object())
            throw JsonTypeError("documents", std::string("expected a list of objects, found an element of ") +
                                                       document.type_name());
        snapshot.docs.push_back(DocumentSnapshot::fromJson(std::move(document)));
    }
    return snapshot;
}

} // namespace movara

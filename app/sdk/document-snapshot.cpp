#include "sdk/document-snapshot.h"

namespace movara {

DocumentSnapshot DocumentSnapshot::fromJson(const Json &json)
{
    DocumentSnapshot snapshot;
    snapshot.path = json::reqString(json, "path");
    snapshot.id = json::reqString(json, "id");
    snapshot.exists = json::optBool(json, "exists").value_or(false);
    if (const Json *data = json::optObject(json, "data"))
        snapshot.data = json::keep(*data, "data");
    snapshot.createTime = json::optInt(json, "createTime").value_or(0);
    snapshot.updateTime = json::optInt(json, "updateTime").value_or(0);
    return snapshot;
}

QuerySnapshot QuerySnapshot::fromJson(const Json &json)
{
    return QuerySnapshot{json::optList<DocumentSnapshot>(json, "documents").value_or(std::vector<DocumentSnapshot>{})};
}

} // namespace movara

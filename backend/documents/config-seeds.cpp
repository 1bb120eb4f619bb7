#include "backend/documents/config-seeds.h"

#include "backend/documents/document-store.h"

#include <utility>
#include <vector>

namespace movara::backend {

namespace {

// The curated categories a new installation starts with, over the routines of the built-in catalogue.
const char *const kSeedWorkoutCategories = R"json({
  "superCategories": [
    {"id": 1, "name": "Strength", "categories": [
      {"id": 1, "name": "Full Body", "tileImage": "", "routineIds": ["catalogue-routine-full-body-foundations"]},
      {"id": 2, "name": "Upper Body", "tileImage": "", "routineIds": ["catalogue-routine-upper-body-supersets"]},
      {"id": 3, "name": "Lower Body", "tileImage": "", "routineIds": ["catalogue-routine-lower-body-choices"]}]},
    {"id": 2, "name": "Challenges", "categories": [
      {"id": 4, "name": "Against the Clock", "tileImage": "",
       "routineIds": ["catalogue-routine-twelve-minute-emom", "catalogue-routine-core-time-challenge"]},
      {"id": 5, "name": "Rep Challenges", "tileImage": "", "routineIds": ["catalogue-routine-bodyweight-rep-challenge"]}]}
  ]
})json";

// The partner's equipment catalogue; pictures are added with the products' media.
const char *const kSeedProductDetails = R"json({
  "products": {
    "strength-station": {"type": "strengthStation", "name": "Strength Station", "features": ["Pull-up bar", "Dip station"], "media": []},
    "gym-rings": {"type": "rings", "name": "Gym Rings", "features": ["Wooden rings", "Adjustable straps"], "media": []},
    "parallettes": {"type": "parallettes", "name": "Parallettes", "features": ["Low height"], "media": []}
  }
})json";

} // namespace

Json seededConfigDocuments()
{
    Json documents = Json::object();
    for (const auto &[path, text] : {std::pair{"Configs/workout-categories", kSeedWorkoutCategories},
                                     std::pair{"Configs/product-details", kSeedProductDetails}})
        documents[path] = Json::parse(text);
    return documents;
}

void seedConfigDocuments(DocumentStore &store)
{
    std::vector<DocumentWrite> writes;
    const Json documents = seededConfigDocuments();
    for (const auto &[path, document] : documents.items()) {
        if (!store.getAsServer(path))
            writes.push_back(DocumentWrite{DocumentWrite::Kind::set, path, document, false});
    }
    if (!writes.empty())
        store.commitAsServer(writes);
}

} // namespace movara::backend

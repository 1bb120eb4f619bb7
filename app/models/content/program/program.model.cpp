#include "models/content/program/program.model.h"

#include "models/services/model-services.h"
#include "models/unique-id.h"

namespace movara {

namespace {

/// The pages, each read and written in its own kind with its "type".
struct PagesField {
    const char *key = "pages";
    void read(const Json &j, Program &p) const { p.pages = programPagesFromJson(j, key); }
    void write(Json &j, const Program &p) const { putProgramPages(j, key, p.pages); }
};

} // namespace

using P = Program;

// The texts of the app language come last, under the plain keys; the localised maps keep every language.
const json::FieldTable<Program> Program::kFields = {
    json::field("createdAt", &P::createdAt),
    json::field("descriptionLocalized", &P::descriptionLocalized),
    json::field("descriptionMarkdownLocalized", &P::descriptionMarkdownLocalized),
    json::required("id", &P::id),
    json::field("minFeatureVersion", &P::minFeatureVersion),
    json::field("nameLocalized", &P::nameLocalized),
    json::field("subtitleLocalized", &P::subtitleLocalized),
    json::field("mediaType", &P::mediaType),
    json::field("mediaUrl", &P::mediaUrl),
    json::field("thumbnailType", &P::thumbnailType),
    json::field("thumbnailUrl", &P::thumbnailUrl),
    json::field("availability", &P::availability),
    json::field("creatorUid", &P::creatorUid),
    json::field("price", &P::price),
    json::field("exerciseStatusGroupId", &P::exerciseStatusGroupId),
    json::field("assignedUserIds", &P::assignedUserIds, json::optStringSet),
    json::field("organizationId", &P::organizationId),
    json::field("isSinglePageProgram", &P::isSinglePageProgram),
    json::field("author", &P::author),
    json::field("tutor", &P::tutor),
    json::field("goals", &P::goals),
    json::field("exercises", &P::exercises),
    json::field("requirements", &P::requirements),
    json::field("equipment", &P::equipment),
    json::field("content", &P::content),
    json::field("faq", &P::faq),
    PagesField{},
    json::field("scheduleIds", &P::scheduleIds),
    json::field("lectureIds", &P::lectureIds),
    json::field("infoItems", &P::infoItems),
    json::field("lectures", &P::lectures),
    json::field("attachment", &P::attachment),
    json::writtenFrom(json::required("name", &P::name), &P::localizedName),
    json::writtenFrom(json::field("subtitle", &P::subtitle), &P::localizedSubtitle),
    json::writtenFrom(json::field("description", &P::description), &P::localizedDescription),
    json::writtenFrom(json::field("descriptionMarkdown", &P::descriptionMarkdown), &P::localizedDescriptionMarkdown)};

Program Program::fromJson(const Json &j)
{
    return json::fromFields<Program>(j);
}

Json Program::toJson() const
{
    return json::toFields(*this);
}

Program Program::create()
{
    Program p;
    p.id = generateUniqueId();
    p.organizationId = services::currentOrganizationId();
    p.availability = "public";
    p.exerciseStatusGroupId = generateUniqueId();
    p.createdAt = services::nowMs();
    p.creatorUid = services::signedInUserId();
    return p;
}

Program Program::skeleton()
{
    Program p;
    p.id = "skeleton" + generateUniqueId();
    p.availability = "public";
    p.exerciseStatusGroupId = generateUniqueId();
    p.name = "Skeleton Program Name";
    p.isSkeleton = true;
    return p;
}

std::string Program::localizedName() const
{
    return localizedText(nameLocalized, name).value_or(name);
}

std::optional<std::string> Program::localizedSubtitle() const
{
    return localizedText(subtitleLocalized, subtitle);
}

std::optional<std::string> Program::localizedDescription() const
{
    return localizedText(descriptionLocalized, description);
}

std::optional<std::string> Program::localizedDescriptionMarkdown() const
{
    return localizedText(descriptionMarkdownLocalized, descriptionMarkdown);
}

} // namespace movara

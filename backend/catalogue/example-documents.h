#pragma once

#include "backend/json.h"

#include <cstddef>
#include <string>

namespace movara::backend {
class DocumentStore;
}

namespace movara::backend::catalogue {

// The example content of an organisation that lives in documents: the basic information and the landing page
// the coach edits in the landing page editor, the programs of its library and the demo clients of a new
// organisation. Ids are derived from the organisation's, so a second run writes the same documents again.

/// Writes an example description and tags into the organisation's document, over what it held. Answers 1.
size_t writeExampleOrganizationInfo(DocumentStore &store, const std::string &organizationId);

/// Writes example sections (services, expertise, testimonials, questions, contact) into the organisation's
/// landing page, keeping the sections the example has none of. Answers how many sections.
size_t writeExampleLandingPage(DocumentStore &store, const std::string &organizationId);

/// Copies the catalogue's programs into the organisation, by the coach. With ownSchedules, a program names the
/// organisation's copies of the catalogue's schedules (copyExampleSchedules) in place of the catalogue's.
/// Answers how many.
size_t copyExamplePrograms(DocumentStore &store, const Json &catalogue, const std::string &organizationId,
                           const std::string &coachUid, bool ownSchedules);

/// The demo clients of a new organisation, each the coach's client with a name and an address nobody
/// receives mail at. Written once: a demo client already there, edited or archived since, stays as it is.
/// Answers how many were written.
size_t copyDemoClients(DocumentStore &store, const std::string &organizationId, const std::string &coachUid,
                       int64_t nowMs);

/// How many demo clients copyDemoClients writes into a new organisation.
size_t demoClientCount();

} // namespace movara::backend::catalogue

#pragma once

#include "backend/json.h"

#include <string>

namespace movara::backend {
class DocumentStore;
}

namespace movara::backend::catalogue {

/// Writes the catalogue's programs ({"version", "programs"}) into the "Programs" documents as the catalogue
/// owner's, in no organisation, so that every signed-in user reads them and nobody else changes them. Their
/// pictures' media paths become addresses of the media endpoints at mediaAddress (catalogueWithMediaAddresses).
/// A program is written when its document is missing, holds an older catalogue version, or holds this version
/// otherwise (its pictures named by another address); whenever anything is written, the catalogue owner's
/// programs that this catalogue lacks are deleted. Nothing is written while a program of a newer catalogue is
/// there. Programs that users made are never touched. One commit. Answers whether anything was written.
bool installCataloguePrograms(DocumentStore &store, const Json &catalogue, const std::string &mediaAddress = {});

} // namespace movara::backend::catalogue

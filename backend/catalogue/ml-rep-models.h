#pragma once

#include <map>
#include <string>
#include <string_view>

namespace movara::backend::catalogue {

/// The repetition-model catalogue that ships with this program: {"models": [spec with "modelFile"],
/// "routes": {route key: exercise key}}.
std::string_view builtInMlRepModelCatalogText();

/// The model files the catalogue names, by file name.
const std::map<std::string, std::string_view, std::less<>> &builtInMlRepModelFiles();

} // namespace movara::backend::catalogue

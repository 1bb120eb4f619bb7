#pragma once

#include <QString>

namespace movara {

/// Whether the text is a valid e-mail address by the HTML standard's grammar: a local part of the allowed
/// characters, "@", and labels of letters, digits and inner hyphens of at most 63 characters, split by dots.
bool isValidEmailAddress(const QString &address);

} // namespace movara

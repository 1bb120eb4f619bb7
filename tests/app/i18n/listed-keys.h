#pragma once

#include <QStringList>

namespace movara::test {

/// The dotted keys of a key list under tests/app/i18n/fixtures/, in order: each line names a parent path and
/// its members ("app.general: cancel, save"); lines starting with "#" are comments.
QStringList listedKeys(const char *fixture);

} // namespace movara::test

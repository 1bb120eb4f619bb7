#pragma once

#include <QFunctionPointer>
#include <QString>

#include <string>

namespace movara {

/// The entry `entry` of the module `name` built beside the running program, which is loaded and stays loaded
/// (what it makes keeps its code there); null, with the reason in `failure`, when it cannot be loaded.
QFunctionPointer programModuleEntry(const QString &name, const char *entry, std::string &failure);

} // namespace movara

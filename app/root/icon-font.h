#pragma once

#include <QString>
#include <QStringList>

namespace movara {

/// The icon font's family, as pages name it.
inline constexpr const char *kIconFontFamily = "Material Icons";

/// The first of the files that holds its font as it is (TrueType or OpenType), not compressed for the web
/// (WOFF, WOFF2); empty when none does or none can be read.
QString plainFontFile(const QStringList &files);

/// Has the icon font read from a plain file of the system's where it has one beside its web forms.
/// Fontconfig lists every file of a family, and the toolkit keeps the last one it is given: a WOFF2 file
/// on Debian, which it decompresses when the first icon is laid out (some 6 ms and 1.3 MiB, on the first
/// page), where a plain file is mapped as it is. The glyphs are the same. Called once the window is open
/// and before the first page is built: registered from the App's entry, the web form was still the one read.
void preferPlainIconFontFile();

} // namespace movara

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace movara::host {

/// A font file as fontconfig lists it: the face it holds (family and style) and its path.
struct ListedFont {
    QString face;
    QString file;
};

/// Whether the file holds its font as it is (TrueType or OpenType outlines), or in a form compressed for the
/// web (WOFF, WOFF2); a file that cannot be read is neither.
enum class FontFileForm { Plain, Web, Other };
FontFileForm fontFileForm(const QString &file);

/// Of the fonts listed, the files in a web form of a face that a plain file holds too. Debian installs some
/// families in all three forms, and the toolkit keeps whichever file of a face it is given last: a WOFF2 file,
/// which it decompresses when the first glyph of it is laid out (the icon font: some 6 ms and 1.3 MiB on the
/// first page), where a plain file is mapped as it is. The glyphs are the same.
QStringList webCopiesOfPlainFaces(const std::vector<ListedFont> &fonts);

/// Has fontconfig leave out the web copies of faces that it has plain files of, so that the toolkit reads
/// each such face from its plain file. Called before the toolkit first reads the system's fonts: once it
/// has, a change of the fonts makes it read them all again and lay out every text anew.
void leaveOutWebCopiesOfPlainFonts();

} // namespace movara::host

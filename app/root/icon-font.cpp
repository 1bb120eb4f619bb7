#include "root/icon-font.h"

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <array>

namespace movara {

namespace {

/// The files fontconfig knows for the family.
QStringList familyFiles(const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.append(QString::fromUtf8(reinterpret_cast<const char *>(file)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

} // namespace

QString plainFontFile(const QStringList &files)
{
    // The tag a font file starts with: TrueType outlines, the Apple form of them, OpenType with CFF outlines.
    static const std::array<QByteArray, 3> kPlain{QByteArray("\x00\x01\x00\x00", 4), QByteArray("true"), QByteArray("OTTO")};
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray tag = file.read(4);
        for (const QByteArray &plain : kPlain) {
            if (tag == plain)
                return path;
        }
    }
    return {};
}

void preferPlainIconFontFile()
{
    const QString file = plainFontFile(familyFiles(kIconFontFamily));
    if (!file.isEmpty())
        QFontDatabase::addApplicationFont(file);
}

} // namespace movara

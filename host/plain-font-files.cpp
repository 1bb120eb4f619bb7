#include "plain-font-files.h"

#include <QFile>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>

namespace movara::host {

namespace {

QString firstString(FcPattern *font, const char *object)
{
    FcChar8 *text = nullptr;
    return FcPatternGetString(font, object, 0, &text) == FcResultMatch ? QString::fromUtf8(reinterpret_cast<const char *>(text))
                                                                     : QString();
}

std::vector<ListedFont> listedFonts(FcConfig *config)
{
    FcPattern *all = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, nullptr);
    FcFontSet *fonts = FcFontList(config, all, objects);
    std::vector<ListedFont> listed;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const QString file = firstString(fonts->fonts[i], FC_FILE);
        if (!file.isEmpty())
            listed.push_back({firstString(fonts->fonts[i], FC_FAMILY) + QLatin1Char('\n') + firstString(fonts->fonts[i], FC_STYLE), file});
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    return listed;
}

/// The rule that has fontconfig pass over each of the files (matched by the exact path).
QByteArray rejectionRule(const QStringList &files)
{
    QString rule = QStringLiteral("<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>");
    for (const QString &file : files)
        rule += QStringLiteral("<glob>") + file.toHtmlEscaped() + QStringLiteral("</glob>");
    rule += QStringLiteral("</rejectfont></selectfont></fontconfig>");
    return rule.toUtf8();
}

} // namespace

FontFileForm fontFileForm(const QString &file)
{
    // The tag a font file starts with: TrueType outlines, the Apple form of them, OpenType with CFF outlines;
    // then the two web forms.
    static const std::array<QByteArray, 3> kPlain{QByteArray("\x00\x01\x00\x00", 4), QByteArray("true"), QByteArray("OTTO")};
    static const std::array<QByteArray, 2> kWeb{QByteArray("wOFF"), QByteArray("wOF2")};
    QFile font(file);
    if (!font.open(QIODevice::ReadOnly))
        return FontFileForm::Other;
    const QByteArray tag = font.read(4);
    if (std::find(kPlain.begin(), kPlain.end(), tag) != kPlain.end())
        return FontFileForm::Plain;
    if (std::find(kWeb.begin(), kWeb.end(), tag) != kWeb.end())
        return FontFileForm::Web;
    return FontFileForm::Other;
}

QStringList webCopiesOfPlainFaces(const std::vector<ListedFont> &fonts)
{
    QHash<QString, QStringList> filesOfFace;
    for (const ListedFont &font : fonts)
        filesOfFace[font.face].append(font.file);
    QStringList copies;
    for (const QStringList &files : std::as_const(filesOfFace)) {
        // Only a face with several files can have a copy; a file's form is read from its first bytes.
        if (files.size() < 2)
            continue;
        QStringList web;
        bool plain = false;
        for (const QString &file : files) {
            const FontFileForm form = fontFileForm(file);
            plain = plain || form == FontFileForm::Plain;
            if (form == FontFileForm::Web)
                web.append(file);
        }
        if (plain)
            copies += web;
    }
    copies.sort();
    return copies;
}

void leaveOutWebCopiesOfPlainFonts()
{
    // A configuration of its own, made current only once it leaves the copies out: a thread that reads fonts
    // meanwhile reads the current one, never one half changed.
    FcConfig *config = FcInitLoadConfigAndFonts();
    if (!config)
        return;
    const QStringList copies = webCopiesOfPlainFaces(listedFonts(config));
    const bool ruled = copies.isEmpty()
                       || (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rejectionRule(copies).constData()), FcTrue)
                           && FcConfigBuildFonts(config));
    if (!ruled || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
}

} // namespace movara::host

#include "app/look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

namespace Look {

namespace {

// The standard font's width, in percent of the face's own.
constexpr int kStandardStretch = 93;

const QString kChineseFace = QStringLiteral("WenQuanYi Micro Hei");

// Whether the interface's texts are Chinese, and so set in the Chinese face first.
bool chineseFirst = false;

QStringList LatinFamilies(Face face) {
    switch (face) {
    case Face::BookmanOldStyle:
        return {QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"),
                QStringLiteral("URW Bookman L"), QStringLiteral("serif")};
    case Face::BookAntiqua:
        return {QStringLiteral("Book Antiqua"), QStringLiteral("Palatino Linotype"),
                QStringLiteral("P052"), QStringLiteral("URW Palladio L"), QStringLiteral("serif")};
    case Face::Arial:
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")};
    case Face::MSSansSerif:
        return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("sans-serif")};
    case Face::System:
        return {QStringLiteral("System"), QStringLiteral("Liberation Sans"),
                QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")};
    }
    return {QStringLiteral("sans-serif")};
}

// The installed families, each named once: the database names a family that more than one
// foundry makes "Family [Foundry]".
QStringList InstalledFamilies() {
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        if (const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            foundry > 0 && family.endsWith(u']'))
            family.truncate(foundry);
        families << family;
    }
    return families;
}

bool Installed(const QString& family) {
    static const QStringList installed = InstalledFamilies();
    return installed.contains(family, Qt::CaseInsensitive);
}

// The faces to ask for, in turn: the named faces that are installed, then the Chinese face, then
// the generic family. A name the font matching does not find would cost it a search through
// the font configuration's fallbacks at every size and for every script, so only installed
// faces are named, where any is. Chinese texts take their glyphs from the small sans-serif face
// (Debian's fonts-wqy-microhei, which the package depends on) rather than from whatever face the
// font configuration would find; it stands after the Latin faces, so other texts never use it.
// In the Chinese interface it comes first, letters and figures included, as a Chinese desktop
// sets them: each font then needs that face alone, not a second one as its fallback.
QStringList Families(Face face) {
    QStringList families = LatinFamilies(face);
    const QString generic = families.takeLast();
    QStringList named;
    for (const QString& family : families)
        if (Installed(family))
            named << family;
    if (named.isEmpty())
        named = families;
    if (chineseFirst)
        named.prepend(kChineseFace);
    else
        named << kChineseFace;
    named << generic;
    return named;
}

// Each named face keeps its own width, whatever the standard font's. The free stand-in for
// Arial has Arial's advances but is drawn at them to the fraction of a pixel, where the original
// rounds them down at screen sizes: a caption laid out to fill its box to the last pixel would
// lose its last letter, so the stand-in is drawn a hair narrower.
int OwnStretch(Face face) {
    constexpr int kArialStandInStretch = 99;
    if (face == Face::Arial && !Installed(QStringLiteral("Arial")))
        return kArialStandInStretch;
    return QFont::Unstretched;
}

} // namespace

void SetInterfaceLanguage(const QString& catalogue) {
    chineseFirst = catalogue.startsWith(QLatin1String("zh"));
}

QFont Font(Face face, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(Families(face));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStretch(OwnStretch(face));
    return font;
}

QFont Font(Face face, double pointSize, QFont::Weight weight) {
    QFont font = Font(face, pointSize);
    font.setWeight(weight);
    return font;
}

QFont StandardFont() {
    // The free sans-serif face set at 8.25 pt runs a little wider than the captions and help
    // lines have room for; condensed to kStandardStretch it fits them all, at the same height.
    QFont font = Font(Face::MSSansSerif, 8.25);
    font.setStretch(kStandardStretch);
    return font;
}

QFont ButtonFont() {
    return Font(Face::System, 9.75, true);
}

QColor SystemWindowColour() {
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor SystemWindowTextColour() {
    return QGuiApplication::palette().color(QPalette::Text);
}

} // namespace Look

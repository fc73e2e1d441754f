#pragma once

#include <QColor>
#include <QFont>

// The colours and typefaces the windows are drawn in.
namespace Look {

inline const QColor kCyan{0x00, 0xFF, 0xFF};
inline const QColor kPaleCyan{0xC0, 0xFF, 0xFF};
inline const QColor kLightGreen{0x80, 0xFF, 0x80};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kBlue{0x00, 0x00, 0xFF};
inline const QColor kHeadingBrown{0xC0, 0x40, 0x00};
inline const QColor kHeadingRed{0xC0, 0x00, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};

// The named typefaces, each resolved to itself when installed and otherwise to a
// metric-compatible free face (URW Bookman, P052, Liberation Sans).
enum class Face { BookmanOldStyle, BookAntiqua, Arial, MSSansSerif, System };

// The typefaces follow the interface's language (its catalogue's name, such as "zh_CN"; empty
// for English): Chinese texts, letters and figures with them, are set in the Chinese face.
// Set before the first window is made.
void SetInterfaceLanguage(const QString& catalogue);

QFont Font(Face face, double pointSize, bool bold = false);
// The same at a given weight, for headings bolder or lighter than plain bold.
QFont Font(Face face, double pointSize, QFont::Weight weight);

// Every window's standard font, used where no font is named: the sans-serif face at 8.25 pt,
// condensed a little.
QFont StandardFont();

// Command buttons: System 9.75 pt bold.
QFont ButtonFont();

// The desktop's window and window-text colours, for shapes with no colour of their own.
QColor SystemWindowColour();
QColor SystemWindowTextColour();

} // namespace Look

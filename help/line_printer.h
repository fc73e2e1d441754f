#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QString>

#include <vector>

class QColor;
class QPainter;

// One line put on a window surface by a LinePrinter, with the top-left corner of its
// line box in the surface's pixels.
struct PrintedLine {
    enum class Kind { EmptyLine, Heading, Line };

    Kind kind;
    QString text;
    QPoint position;

    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

// Prints text onto a surface line by line, as a line printer would: every operation
// puts its line at the print position and then moves the position to the left edge of
// the next line, one line height of the font further down. Print columns are as wide as
// the font's average character, counted from 1 at the left edge. The printer keeps what
// it printed so that the surface can be drawn again on every repaint.
class LinePrinter {
public:
    explicit LinePrinter(const QFont& font);

    void printEmptyLine();
    void printHeading(int column, const QString& text);
    void printLine(const QString& text);

    // Forgets everything printed and puts the print position back to the top-left corner.
    void clear();

    // Draws what has been printed so far, in the printer's font.
    void paint(QPainter& painter, const QColor& ink) const;

    const std::vector<PrintedLine>& printed() const { return printed_; }
    QPoint position() const { return position_; }
    int lineHeight() const { return metrics_.lineSpacing(); }
    int columnWidth() const { return metrics_.averageCharWidth(); }

private:
    void print(PrintedLine::Kind kind, int left, const QString& text);

    QFont font_;
    QFontMetrics metrics_;
    QPoint position_;
    std::vector<PrintedLine> printed_;
};

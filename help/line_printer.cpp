/*
 * Records each line with its pixel position as it is printed, so that paint() can redraw the whole
 * page without changing any state.
 */
#include "help/line_printer.h"

#include <QColor>
#include <QPainter>

LinePrinter::LinePrinter(const QFont& font) : font_(font), metrics_(font) {}

void LinePrinter::printEmptyLine() {
    print(PrintedLine::Kind::EmptyLine, 0, QString());
}

void LinePrinter::printHeading(int column, const QString& text) {
    // Column 1 is the left edge: with characters 6 pixels wide, column 28 starts at 27 * 6 = 162.
    print(PrintedLine::Kind::Heading, (column - 1) * columnWidth(), text);
}

void LinePrinter::printLine(const QString& text) {
    print(PrintedLine::Kind::Line, 0, text);
}

void LinePrinter::clear() {
    printed_.clear();
    position_ = QPoint();
}

void LinePrinter::paint(QPainter& painter, const QColor& ink) const {
    painter.setFont(font_);
    painter.setPen(ink);
    // Drawn from the baseline point, so leading and doubled blanks keep their width.
    for (const PrintedLine& line : printed_)
        if (!line.text.isEmpty())
            painter.drawText(line.position + QPoint(0, metrics_.ascent()), line.text);
}

void LinePrinter::print(PrintedLine::Kind kind, int left, const QString& text) {
    // Stored before the position moves on, so the first line lies at y 0.
    printed_.push_back({kind, text, QPoint(left, position_.y())});
    position_ = QPoint(0, position_.y() + lineHeight());
}

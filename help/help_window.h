#pragma once

#include "app/form.h"
#include "app/twips.h"
#include "help/line_printer.h"

#include <QString>

#include <vector>

class QPushButton;
class Shape;

// What sets one help window apart from the others: its look, its heading and its text. The
// caption, the heading and the text are in English, and shown translated in the context
// "HelpWindow": a translation replaces the whole text, its lines and their indents included.
struct HelpPage {
    QString name;
    const char* caption;
    int clientWidth;  // twips
    int clientHeight; // twips
    const char* heading;
    int headingColumn;
    // The paragraphs below the heading, one line of the page to a line of the text; an empty
    // line is an empty line of the page.
    const char* text;
    const char* bandName;
    Place band;    // twips
    QPoint cancel; // top-left corner of cmdCancel, twips
};

// A help window: a white surface the page is printed on line by line whenever the
// window is shown, a blue band across its foot and a Cancel button standing on the band
// that wipes the text and hides the window. The window keeps what it printed and draws
// it again on every repaint, so covering or resizing the window loses nothing.
class HelpWindow : public Form {
    Q_OBJECT
public:
    HelpWindow(WindowModel& model, const HelpPage& page);

    QPushButton* cmdCancel;

    void Form_Activate() override;
    void cmdCancel_Click();

    // Everything printed since the last Cancel, in the order it was printed.
    const std::vector<PrintedLine>& printed() const { return printer_.printed(); }

protected:
    Shape* band() const { return band_; }
    void paintEvent(QPaintEvent* event) override;

private:
    HelpPage page_;
    Shape* band_;
    LinePrinter printer_;
};

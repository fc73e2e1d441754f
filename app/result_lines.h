#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

class Form;
class QLabel;
class QLineEdit;

// One line of a results window: the label that names the result, the box that shows it and,
// where the line carries one, the verdict beside the value.
struct ResultLine {
    QLabel* label;
    QLineEdit* box;
    QLabel* verdict = nullptr;
};

// A line that only the copied text carries, such as a sample size: its name and its value.
struct CopiedLine {
    QString name;
    QString value;
};
// The sample sizes behind the results as they stand when copying ("n", or "nA" and "nB", or
// "Number of pairs").
using SampleSizes = std::function<std::vector<CopiedLine>()>;

// Makes a results window's lines readable away from the screen: names every box after its
// line for a screen reader, and puts the results on the clipboard by Ctrl+C and by the
// context-menu entry "Copy results". The verdicts are the window's own verdict and warning
// labels, copied after the lines while they are shown; the sample sizes, when given, come
// before the lines. A result box with text selected in
// it copies that selection with Ctrl+C, as any text box does.
void ShareResultLines(Form& window, std::vector<ResultLine> lines,
                      std::vector<QLabel*> verdicts = {}, SampleSizes sampleSizes = {});

// The text that copying puts on the clipboard: the window's caption, then one line per
// sample size, name and value, then one line per result, label and value (and its verdict)
// separated by tabs, then each verdict shown; every line ends with a line feed. Tabs keep label and
// value in cells of their own when the text is pasted into a spreadsheet.
QString ResultsText(const QString& caption, const std::vector<ResultLine>& lines,
                    const std::vector<QLabel*>& verdicts,
                    const std::vector<CopiedLine>& sampleSizes = {});

// The context-menu entry's caption, in English; shown translated.
inline constexpr char kCopyResultsCaption[] = QT_TRANSLATE_NOOP("ResultLines", "Copy results");

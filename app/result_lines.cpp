#include "app/result_lines.h"

#include "app/controls.h"
#include "app/form.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

#include <memory>

namespace {

bool IsShown(const QWidget* control) {
    return !control->isHidden();
}

// Holds a window's lines and copies them; lives as long as its window.
class ResultsSharing : public QObject {
public:
    ResultsSharing(Form& window, std::vector<ResultLine> lines, std::vector<QLabel*> verdicts,
                   SampleSizes sampleSizes)
        : QObject(&window), window_(window), lines_(std::move(lines)),
          verdicts_(std::move(verdicts)), sampleSizes_(std::move(sampleSizes)),
          copy_(AddMenuEntry(window,
                             QCoreApplication::translate("ResultLines", kCopyResultsCaption),
                             "mnuCopyResults", QKeySequence::Copy)) {
        connect(copy_, &QAction::triggered, this, &ResultsSharing::copy);
        // Anywhere on the window without a tooltip of its own, the tooltip names the entries of
        // its menu and their keys, as they stand then.
        window.installEventFilter(this);
        for (const ResultLine& line : lines_) {
            NameByLabel(line.box, line.label);
            offerInBoxMenu(line.box);
            line.box->installEventFilter(this);
        }
    }

private:
    // "Right-click for the menu, or press: Copy results: Ctrl+C ..."
    QString keysText() const {
        QStringList lines{
            QCoreApplication::translate("ResultLines", "Right-click for the menu, or press:")};
        for (const QAction* action : window_.actions())
            if (!action->shortcut().isEmpty())
                lines << QCoreApplication::translate("ResultLines", "%1: %2")
                             .arg(QString(action->text()).remove(u'&'),
                                  action->shortcut().toString(QKeySequence::NativeText));
        return lines.join(u'\n');
    }

    void copy() const {
        QGuiApplication::clipboard()->setText(
            ResultsText(window_.windowTitle(), lines_, verdicts_,
                        sampleSizes_ ? sampleSizes_() : std::vector<CopiedLine>{}));
    }

    // A box keeps its own menu (copy the selection, select all) and gains below it the
    // window's own entries, as they stand when the menu opens.
    void offerInBoxMenu(QLineEdit* box) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& at) {
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            menu->addSeparator();
            menu->addActions(window_.actions());
            menu->exec(box->mapToGlobal(at));
        });
    }

    // A text box claims Ctrl+C for itself even with nothing selected; then it is the
    // window's, and copies the results.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() != QEvent::ToolTip)
                return false;
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), keysText(), &window_);
            return true;
        }
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* box = static_cast<QLineEdit*>(watched);
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) || box->hasSelectedText())
            return false;
        event->ignore();
        return true;
    }

    Form& window_;
    std::vector<ResultLine> lines_;
    std::vector<QLabel*> verdicts_;
    SampleSizes sampleSizes_;
    QAction* copy_;
};

} // namespace

void ShareResultLines(Form& window, std::vector<ResultLine> lines, std::vector<QLabel*> verdicts,
                      SampleSizes sampleSizes) {
    new ResultsSharing(window, std::move(lines), std::move(verdicts), std::move(sampleSizes));
}

QString ResultsText(const QString& caption, const std::vector<ResultLine>& lines,
                    const std::vector<QLabel*>& verdicts,
                    const std::vector<CopiedLine>& sampleSizes) {
    const QChar tab = QLatin1Char('\t');
    const QChar lineEnd = QLatin1Char('\n');
    QString text = caption + lineEnd;
    for (const CopiedLine& size : sampleSizes)
        text += size.name + tab + size.value + lineEnd;
    for (const ResultLine& line : lines) {
        text += SpokenName(line.label->text()) + tab + line.box->text();
        if (line.verdict != nullptr && IsShown(line.verdict))
            text += tab + line.verdict->text();
        text += lineEnd;
    }
    for (const QLabel* verdict : verdicts)
        if (IsShown(verdict))
            text += verdict->text() + lineEnd;
    return text;
}

/*
 * Plays a user of the whole program with seeded random actions and checks its windows after each
 * one. act() picks a weighted action from those the visible windows offer, performs it, lets the
 * program come to rest and then checks the window state, the number of values counted and the
 * figures of a results window that has just come up. For the figures it keeps its own record of
 * what was typed since the entry window appeared and runs the analysis's core on it. Where that
 * record is uncertain, the comparison is skipped. A check returns an empty string when all is
 * well, and the first message ends the run.
 */
#include "tests/soak/random_user.h"
#include "program/analyses.h"

#include "app/frm_switchboard.h"
#include "app/window_model.h"
#include "app/window_names.h"
#include "contingency/contingency_texts.h"
#include "contingency/frm_contingency.h"
#include "contingency/frm_contingency_results.h"
#include "correlation/correlation_texts.h"
#include "correlation/frm_correlation.h"
#include "correlation/frm_results_corr_coeff.h"
#include "genetic_ratios/frm_gen_ratios_results.h"
#include "genetic_ratios/frm_genetic_ratios.h"
#include "genetic_ratios/genetic_ratios_texts.h"
#include "one_sample/frm_input.h"
#include "one_sample/frm_results_mean_standard.h"
#include "one_sample/one_sample_texts.h"
#include "stats/number_rules.h"
#include "two_sample/frm_samples.h"
#include "two_sample/frm_t_test_results.h"
#include "two_sample/t_test_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace {

// One window of every analysis, in the order of the program's table of them.
template <class Window> QStringList OfEachAnalysis(Window window) {
    QStringList names;
    for (const Analysis& analysis : Analyses())
        names << QString::fromUtf8(window(analysis));
    return names;
}

// These lists are filled by calling Analyses() during static initialisation, so that table has to
// be usable before main() has set anything up.
const QStringList kEntryWindows =
    OfEachAnalysis([](const Analysis& analysis) { return analysis.choice.entryWindow; });
const QStringList kResultsWindows =
    OfEachAnalysis([](const Analysis& analysis) { return analysis.resultsWindow; });
// The general help window belongs to no analysis, so it is put in front of those taken from the
// table. windowModelBroken() allows two windows at once only if the front one is in this list.
const QStringList kHelpWindows =
    QStringList{WindowNames::frmGeneralHelp} +
    OfEachAnalysis([](const Analysis& analysis) { return analysis.choice.helpWindow; });

// Result boxes, by window and box, that are not a figure rounded to two places.
const QSet<QString> kMayBeUndefined = {"frmResultsMeanStandard/txtResults7",
                                       "frmResultsMeanStandard/txtResults8",
                                       "frmtTestResults/txtResults6"};
// The text of these boxes holds two figures joined by " +/- "; resultBoxesBroken() splits it there
// and checks each half by itself.
const QSet<QString> kIntervals = {"frmResultsMeanStandard/txtResults5",
                                  "frmResultsMeanStandard/txtResults6"};
const QSet<QString> kDegreesOfFreedom = {
    "frmResultsMeanStandard/txtResult1", "frmtTestResults/txtResult1",
    "frmResultsCorrCoeff/txtDegFree", "frmGenRatiosResults/txtDegFree",
    "frmContingencyResults/txtDegFree"};

// Typed texts of each kind a user might try, beside the numbers made up as the user goes.
const QStringList kInvalid = {"abc", "1.2.3",    "12abc", "1 2", "--1",  "1e",   "e5",   ",",
                              "1,",  "+",        "-",     ".",   "1..2", "0x10", "1e+",  "NaN",
                              "inf", "Infinity", "1/2",   "(3)", "3-",   "$5",   "&H10", "1,,0"};
const QStringList kBlank = {"", " ", "   "};
const QStringList kGrouped = {"1,500", "12,345.6", "1,5", "1,000,000", "-2,5e1", "3,2"};
const QStringList kExponent = {"2.5E1", "1e-3", "3D2", "-4.1e+2", "1E0", "7d-1", "5e3"};
// Several of these sit at the edge of float: 3.4028235e38 still rounds to the largest finite
// float, while 3.4028236e38 lies past the halfway point to 2^128 and overflows.
// 18446744073709551616 is 2^64, one more than a 64-bit unsigned integer holds.
const QStringList kHuge = {"1e38",
                           "3.4028235e38",
                           "3.4028236e38",
                           "1e39",
                           "-1e300",
                           "1e19",
                           "18446744073709551616",
                           QString(50, '9'),
                           "1e999999",
                           "2e19",
                           "-3e25",
                           "1e10"};
// As floats, 1e-38 is already subnormal and 1.4e-45 rounds to the smallest value above 0, while
// 1e-46 is less than half of that and rounds to 0.
const QStringList kTiny = {"1e-38",          "1.4e-45", "1e-46", "-1e-300",
                           "0.000000000001", "1e-20",   "1e-7"};
const QStringList kNonAscii = {
    QString::fromUtf8("\u0661\u0662"),  QString::fromUtf8("\uff11\uff12"),
    QString::fromUtf8("\u00bd"),        QString::fromUtf8("1\u00a0000"),
    QString::fromUtf8("\u03c0"),        QString::fromUtf8("\u22123"),
    QString::fromUtf8("\u0663.\u0665"), QString::fromUtf8("12\u20ac"),
    QString::fromUtf8("3\u00b2"),       QString::fromUtf8("\u00f1")};

bool IsHelpWindow(const QString& name) {
    return kHelpWindows.contains(name);
}

// The "window/box" form is shared by the sets of result boxes above and by boxesTyped_ and
// boxesUnsure_. A renamed widget therefore drops out of its set without any error and is judged as
// an ordinary figure.
QString Key(const QWidget* window, const QWidget* box) {
    return window->objectName() + '/' + box->objectName();
}

// A figure as a results window writes it: the display rule's plain or exponent form, at
// most two decimals in plain form, or two significant digits where two decimals would show a
// figure other than 0 as "0" ("0.0036"); no "-0"; a count has no point and no exponent.
bool IsWrittenFigure(const QString& text, bool count) {
    // Three shapes pass: an exponent form such as "1.5E+10", a plain form such as "12.5" or
    // "0.05", and a small form such as "0.0036" with up to six decimals. The last decimal must be
    // 1 to 9 in all three, so "12.50" and "1.50E+10" fail as having trailing zeros.
    static const QRegularExpression figure(
        QStringLiteral("^-?([1-9](\\.[0-9]*[1-9])?E[+-][0-9]{2,}|(0|[1-9][0-9]*)(\\.[0-9]?[1-9])?"
                       "|0\\.00[0-9]{0,3}[1-9])$"));
    static const QRegularExpression whole(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
    // Both patterns allow a sign before a lone 0, so "-0" would pass them and has to be turned
    // away first.
    if (text == QStringLiteral("-0"))
        return false;
    if (!(count ? whole : figure).match(text).hasMatch())
        return false;
    // The right shape is not enough: the program's own number rules must also accept the text as a
    // number.
    return NumberRules::IsNumberText(text.toStdString());
}

bool NamesNanOrInf(const QString& text) {
    // The word boundaries keep ordinary words such as "information" from setting this off, while
    // "NaN" and "-inf" are still caught.
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// Only visible top-level widgets derived from Form count as program windows. Menus and message
// boxes are top-level too but are left out here; windowModelBroken() looks for those separately.
QList<QWidget*> VisibleProgramWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(widget) != nullptr && widget->isVisible())
            windows << widget;
    return windows;
}

// The Help menu as a user works it: a click on its title, then on the entry; a menu still
// open after that (a click on a separator) is closed with Esc.
void ChooseFromHelpMenu(frmSwitchboard& main, QAction* entry) {
    auto* bar = main.findChild<QMenuBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(main.mnuHelp->menuAction()).center());
    // If the click on the title opened nothing, there is no entry to click and nothing for Esc to
    // close.
    if (!main.mnuHelp->isVisible())
        return;
    QTest::mouseClick(main.mnuHelp, Qt::LeftButton, {},
                      main.mnuHelp->actionGeometry(entry).center());
    if (main.mnuHelp->isVisible())
        QTest::keyClick(main.mnuHelp, Qt::Key_Escape);
}

// The share of actions done with fast hands, in percent.
constexpr std::uint32_t kFastHandsPercent = 30;

// The order of the list matters as well as its contents. Typed texts are recorded in this order,
// and correlationDisagrees() takes the first of a pair as X and the second as Y.
QList<QLineEdit*> EntryBoxes(QWidget* window) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            boxes << box;
    return boxes;
}

// act() reads these texts before an action, because a single Enter or Calculate may take the value
// and change the boxes. countBroken() then records them as the value that was counted. A window
// not created yet gives an empty list.
QStringList BoxTexts(WindowModel& model, const QString& window) {
    QStringList texts;
    if (!model.isCreated(window))
        return texts;
    for (const QLineEdit* box : EntryBoxes(&model.window(window)))
        texts << box->text();
    return texts;
}

// A user who opened a menu and took nothing from it closes it again.
void CloseOpenMenu() {
    // With no menu open this does nothing, so it can safely end any sequence of keys that might
    // have opened one.
    if (QWidget* menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key_Escape);
}

// The values the entry window has counted in its current showing, or -1 for a window that
// keeps no running totals.
int CountOf(Program& program, const QString& window) {
    // -1 also stands for a window that has not been created, and countBroken() skips its checks
    // for any negative count.
    if (!program.model.isCreated(window))
        return -1;
    if (window == QString(WindowNames::frmInput))
        return program.window<frmInput>(window).N;
    if (window == QString(WindowNames::frmSamples)) {
        // The two counts are added up, so a value entered for either sample raises the result by 1
        // and countBroken() needs no special case for this window.
        const auto& w = program.window<frmSamples>(window);
        return w.NA + w.NB;
    }
    if (window == QString(WindowNames::frmCorrelation))
        return program.window<frmCorrelation>(window).N;
    return -1;
}

// The entry window that hands its values to each results window.
const QHash<QString, QString> kEntryOfResults = {
    {WindowNames::frmResultsMeanStandard, WindowNames::frmInput},
    {WindowNames::frmtTestResults, WindowNames::frmSamples},
    {WindowNames::frmResultsCorrCoeff, WindowNames::frmCorrelation},
    {WindowNames::frmGenRatiosResults, WindowNames::frmGeneticRatios},
    {WindowNames::frmContingencyResults, WindowNames::frmContingency}};

// The value an entry window stores for a typed text, by the rules every entry window reads
// with: a comma only between thousands groups, the whole text a number, its leading number read
// without the groups. std::nullopt for a text no entry window takes.
std::optional<float> StoredValue(const QString& typed) {
    // The number check runs on the text as typed, while the value is read from the copy without
    // its group commas, so "1,500" is stored as 1500. The callers treat std::nullopt for a value
    // that reached a results window as a failure of the entry window.
    const std::string text = typed.toStdString();
    const std::optional<std::string> plain = NumberRules::WithoutThousandsGroups(text);
    if (!plain || !NumberRules::IsNumberText(text))
        return std::nullopt;
    return NumberRules::LeadingValue(*plain);
}

// The values entered, as the user typed them, for a message; a long list is cut short.
QString Entered(const QStringList& values) {
    // With 45 values, the first 40 are listed and followed by ", ... (45 in all)".
    constexpr qsizetype kShown = 40;
    if (values.size() <= kShown)
        return values.join(QStringLiteral(", "));
    return values.first(kShown).join(QStringLiteral(", ")) +
           QStringLiteral(", ... (%1 in all)").arg(values.size());
}

// One figure a results window shows, beside what the analysis's core gives for it.
struct Figure {
    // Not owned, and used only to name the box or label in a message.
    const QWidget* shownIn;
    QString shown;
    QString core;
};

Figure FigureIn(const QLineEdit* box, const QString& core) {
    return {box, box->text(), core};
}

Figure FigureIn(const QLabel* label, const QString& core) {
    return {label, label->text(), core};
}

// A warning that stands or not.
Figure WarningIn(const QLabel* label, bool core) {
    // Turning both sides into words lets a warning go through the same text comparison as the
    // figures. isVisible() is also false for a label whose window is hidden, so the results window
    // has to be up when this is called.
    auto stands = [](bool shown) {
        return shown ? QStringLiteral("the warning") : QStringLiteral("no warning");
    };
    return {label, stands(label->isVisible()), stands(core)};
}

// The first figure the window shows otherwise than the core gives it, or empty.
QString Disagreement(const QWidget* window, const std::vector<Figure>& figures,
                     const QString& entered) {
    // The comparison is of exact text, so "2.50" against "2.5" counts as a disagreement. Only the
    // first one is reported.
    for (const Figure& figure : figures) {
        const QString& core = figure.core;
        if (figure.shown != core)
            return QStringLiteral("%1 shows \"%2\" where the analysis computes \"%3\" from the "
                                  "values entered: %4")
                .arg(Key(window, figure.shownIn), figure.shown, core, entered);
    }
    return {};
}

// A results window shown for values that its analysis refuses.
QString ShownThoughRefused(const QString& window, const QString& refusal, const QString& entered) {
    return QStringLiteral("%1 was shown, but the analysis refuses the values entered (\"%2\"): %3")
        .arg(window, refusal, entered);
}

// A value counted by the entry window that no entry window should take.
QString CountedNoValue(const QString& window, const QString& typed) {
    return QStringLiteral("%1 counted \"%2\", which is no value it can take").arg(window, typed);
}

} // namespace

// The seed is kept beside the generator it starts, so that a message can quote it and the run can
// be repeated.
RandomUser::RandomUser(std::uint32_t seed) : seed_(seed), random_(seed) {
    startProgram();
}

// Defined here because destroying the unique_ptr needs Program to be a complete type.
RandomUser::~RandomUser() = default;

void RandomUser::startProgram() {
    // The old program has to be gone before the new one is built. Assigning from make_unique alone
    // would build the second while the first still lives, and the search through the application's
    // top-level widgets would find the windows of both.
    program_.reset();
    program_ = std::make_unique<Program>();
    // The new program brings its own list of messages, so the position reached in the old one no
    // longer applies.
    messagesSeen_ = 0;
    ++runs_;
    // brokenInvariant() counts a window only when the front window changes during an action, so
    // the main window's first showing is counted here.
    ++shown_[WindowNames::frmSwitchboard];
}

// Gives 0 to bound - 1. The bound must not be 0, since the remainder by zero is undefined; callers
// that pass a list's size need a list with something in it.
std::uint32_t RandomUser::below(std::uint32_t bound) {
    return static_cast<std::uint32_t>(random_() % bound);
}

// Returns an empty string if all the actions went well, otherwise a message with the seed, the
// number of the action and the latest actions. Step numbers start at 1 in each call, while recent_
// and the program carry over from one call to the next.
QString RandomUser::act(int actions) {
    for (int step = 1; step <= actions; ++step) {
        // An earlier action may have ended the run, for instance by Exit. A fresh program is then
        // started and this step goes on with it.
        if (program_->ended)
            startProgram();
        // Building the list already draws random numbers, also for texts whose action is not
        // picked in the end. Adding, removing or reordering a draw there changes everything a
        // given seed does from that point on.
        const std::vector<Action> possible = possibleActions();
        int total = 0;
        for (const Action& action : possible)
            total += action.weight;
        // Without this return, below() would be called with a bound of 0.
        if (total == 0)
            return QStringLiteral("seed %1, action %2: nothing left that a user could do")
                .arg(seed_)
                .arg(step);
        // Weighted choice by walking the list. With weights 8, 3 and 1, the pick is 0 to 11; a
        // pick of 9 is not below 8, becomes 1, and 1 is below 3, so the second action is chosen.
        auto pick = static_cast<int>(below(static_cast<std::uint32_t>(total)));
        const Action* chosen = &possible.front();
        for (const Action& action : possible) {
            if (pick < action.weight) {
                chosen = &action;
                break;
            }
            pick -= action.weight;
        }
        // below(100) gives 0 to 99, of which 0 to 29 count as fast, so the constant is a
        // percentage.
        const bool fast = below(100) < kFastHandsPercent;

        // Noted before the action is performed, so that the action that broke something is the
        // last one in the message.
        recent_ << QStringLiteral("%1: %2%3")
                       .arg(step)
                       .arg(chosen->description,
                            fast ? QStringLiteral(", without a pause") : QString());
        if (recent_.size() > 12)
            recent_.removeFirst();
        // What the checks compare with has to be read before perform(), which may change the
        // boxes, the counts and the window in front.
        const QString activeBefore = program_->activeWindow();
        const Counted before = counted(activeBefore);
        const QStringList boxesBefore = BoxTexts(program_->model, activeBefore);
        const qsizetype valuesBefore = valuesCounted_.size();
        const bool manySteps = chosen->steps.size() > 1;
        perform(*chosen, fast);
        QString broken = Settle() ? QString() : QStringLiteral("the program did not come to rest");
        // The order of the checks matters. brokenInvariant() empties the record when an entry
        // window comes up, countBroken() adds what the action entered, noteSampleOneClosed() takes
        // the size of the record with that value in it, and resultsBroken() computes from the
        // finished record.
        if (broken.isEmpty())
            broken = brokenInvariant(activeBefore, manySteps);
        if (broken.isEmpty() && !program_->ended)
            broken = countBroken(*chosen, before, boxesBefore);
        // An ended program is not asked for its counts or results; brokenInvariant() has already
        // checked that it left no window visible.
        if (broken.isEmpty() && !program_->ended) {
            noteSampleOneClosed(before, valuesBefore, manySteps);
            broken = resultsBroken(activeBefore);
        }
        if (!broken.isEmpty())
            return QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4")
                .arg(seed_)
                .arg(step)
                .arg(broken, recent_.join(QStringLiteral("\n  ")));
    }
    return {};
}

// Typing into a box replaces its text, as a user who clicks into it and selects all does; a
// box whose window is no longer in front by then takes nothing.
std::function<void()> RandomUser::typeInto(QLineEdit* box, const QString& text) {
    // The step runs later than it is built, so the box is tested at that moment: an earlier step
    // of the same action may have brought another window to the front. The text is captured by
    // value, the box only as a pointer.
    return [this, box, text] {
        if (!box->isVisible() || !WindowModel::takesInput(box))
            return;
        Type(box, text);
        const QString key = Key(box->window(), box);
        boxesTyped_[key] = text;
        // If the box holds something other than the text sent to it, the record cannot say what
        // the program will read. The key is then marked unsure and typedInto() gives no answer for
        // it until a later text arrives whole.
        if (box->text() == text)
            boxesUnsure_.remove(key);
        else
            boxesUnsure_.insert(key);
    };
}

// If the program does not come to rest, no step is sent. act() settles once more afterwards, and
// it is that call whose failure is reported.
void RandomUser::perform(const Action& action, bool fast) {
    // Fast hands send every key and click of the action at once; a user who waits lets the
    // program come to rest, animated clicks included, after each. Either begins once the
    // window in front has come up.
    if (!Settle())
        return;
    if (fast)
        action.steps.send();
    else
        action.steps.sendOneByOne();
}

// Nothing is performed here: each entry holds its description, steps and weight. The steps point
// to widgets of the current program and the choice depends on what is visible now, so act() builds
// a new list for every action.
std::vector<RandomUser::Action> RandomUser::possibleActions() {
    std::vector<Action> actions;
    const QString active = program_->activeWindow();
    for (QWidget* window : VisibleProgramWindows()) {
        // A window beneath the one in front gets clicks only. Typing and sequences of buttons are
        // offered just for the window that takes input.
        const bool takesInput = window->objectName() == active;
        addClicks(actions, window, takesInput);
        if (takesInput) {
            addTyping(actions, window);
            addValuesInARow(actions, window);
            addButtonsInARow(actions, window);
        }
    }
    addHelpMenu(actions);
    return actions;
}

void RandomUser::addClicks(std::vector<Action>& actions, QWidget* window, bool takesInput) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        // Mostly buttons of the window in front; now and then one of the inert window
        // beneath, which must do nothing. Exit ends the run, so it comes rarely, and
        // Calculate and Cancel less often than the rest, so that samples grow. Half the
        // presses are by mouse and half by access key.
        const QString name = button->objectName();
        int weight = 8;
        if (name == QStringLiteral("cmdEnter"))
            weight = 10;
        else if (name == QStringLiteral("cmdCalculate"))
            weight = 3;
        else if (name == QStringLiteral("cmdCancel"))
            weight = 2;
        // Only the main window's cmdExit is made rare; a button of that name elsewhere keeps the
        // usual weight of 8.
        if (name == QStringLiteral("cmdExit") &&
            window->objectName() == WindowNames::frmSwitchboard)
            weight = 1;
        // This comes last so that it overrides whatever weight the button's name gave it.
        if (!takesInput)
            weight = 1;
        const char key = AccessKeyOf(button->text());
        // A weight of 10 is split into 5 for the key and 5 for the mouse, a weight of 3 into 1 and
        // 2. A weight of 1 leaves 0 for the key, so buttons of a window beneath are tried by mouse
        // only. An access key of 0 means the caption has none.
        const int byKey = key != 0 ? weight / 2 : 0;
        actions.push_back({QStringLiteral("click %1").arg(Key(window, button)),
                           FastHands().click(button), std::max(1, weight - byKey)});
        if (byKey > 0)
            actions.push_back({QStringLiteral("press Alt+%1 for %2")
                                   .arg(QChar::fromLatin1(key).toUpper())
                                   .arg(Key(window, button)),
                               FastHands().accessKey(key), byKey});
    }
}

void RandomUser::addTyping(std::vector<Action>& actions, QWidget* window) {
    const QList<QLineEdit*> boxes = EntryBoxes(window);
    if (boxes.isEmpty())
        return;
    // These actions fill a single box and press nothing, so they carry no values in a row and
    // countBroken() expects no count from them.
    for (QLineEdit* box : boxes) {
        const QString text = typedText();
        actions.push_back({QStringLiteral("type \"%1\" into %2").arg(text, Key(window, box)),
                           FastHands().then(typeInto(box, text)), 8});
    }
    // What a user mostly does: fill every box, mostly with ordinary values, then press Enter
    // where there is one, by mouse or by its access key.
    QStringList texts;
    // typedText() itself gives an ordinary value half the time, so about nine boxes in ten get
    // one: 80 percent directly and half of the other 20.
    for (int i = 0; i < boxes.size(); ++i)
        texts << (below(10) < 8 ? ordinaryValue() : typedText());
    auto* enter = window->findChild<QPushButton*>(QStringLiteral("cmdEnter"));
    const bool withEnter = enter != nullptr && enter->isVisible() && enter->isEnabled();
    const bool byKey = below(2) == 0;
    FastHands steps;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        steps.then(typeInto(boxes[i], texts[i]));
    if (withEnter && byKey)
        steps.accessKey(AccessKeyOf(enter->text()));
    else if (withEnter)
        steps.click(enter);
    const QString description = QStringLiteral("type \"%1\" into %2%3")
                                    .arg(texts.join(QStringLiteral("\", \"")), window->objectName(),
                                         withEnter ? (byKey ? QStringLiteral(" and press Alt+E")
                                                            : QStringLiteral(" and click cmdEnter"))
                                                   : QString());
    // Passing the texts along makes countBroken() demand that this one value was counted, unless a
    // message appeared. An invalid text is thus expected to bring up a message. Without the button
    // nothing is entered, so the list stays empty.
    actions.push_back({description, steps, withEnter ? 30 : 12,
                       withEnter ? QList<QStringList>{texts} : QList<QStringList>{}});
}

void RandomUser::addValuesInARow(std::vector<Action>& actions, QWidget* window) {
    // Ordinary values typed one after another from the keyboard, each entered with Enter's
    // access key, as a user who knows the window types a column of figures: the first into
    // the first box, each later one where the focus goes after Enter, the boxes of a pair one
    // Tab apart.
    auto* enter = window->findChild<QPushButton*>(QStringLiteral("cmdEnter"));
    const QList<QLineEdit*> boxes = EntryBoxes(window);
    if (enter == nullptr || !enter->isVisible() || !enter->isEnabled() || boxes.isEmpty())
        return;
    // Gives 2 to 5 values.
    const int values = 2 + static_cast<int>(below(4));
    QList<QStringList> typed;
    FastHands steps;
    for (int v = 0; v < values; ++v) {
        QStringList texts;
        for (qsizetype b = 0; b < boxes.size(); ++b) {
            texts << ordinaryValue();
            // Only the very first text is aimed at a known box and noted in boxesTyped_. The rest
            // go to wherever the focus is, so the sequence also tests that Enter puts the focus
            // back in the first box; if it does not, fewer values are counted than typed and
            // countBroken() reports it.
            if (v == 0 && b == 0)
                steps.then(typeInto(boxes[b], texts.back()));
            else if (b == 0)
                steps.type(texts.back());
            else
                steps.press(Qt::Key_Tab).type(texts.back());
        }
        steps.accessKey(AccessKeyOf(enter->text()));
        // One entry per value, holding the texts of all its boxes. countBroken() compares the
        // number of entries with the rise in the count and then takes them over as the record.
        typed << texts;
    }
    QStringList shown;
    for (const QStringList& texts : typed)
        shown << texts.join(QStringLiteral(" and "));
    actions.push_back({QStringLiteral("type %1 values into %2, each with Alt+E: %3")
                           .arg(values)
                           .arg(window->objectName(), shown.join(QStringLiteral(", "))),
                       steps, 10, typed});
}

void RandomUser::addButtonsInARow(std::vector<Action>& actions, QWidget* window) {
    // Two or three buttons of the window in front pressed in a row, by mouse or by access key;
    // on the main window the Help menu's keys too. Without a pause, the later ones reach
    // whatever the first has put in front.
    QList<QAbstractButton*> buttons;
    // cmdExit is left out, so that a sequence does not end the program halfway through.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() &&
            button->objectName() != QStringLiteral("cmdExit"))
            buttons << button;
    const bool main = window->objectName() == WindowNames::frmSwitchboard;
    if (buttons.isEmpty())
        return;
    // Gives 2 or 3 presses.
    const int presses = 2 + static_cast<int>(below(2));
    FastHands steps;
    QStringList described;
    for (int i = 0; i < presses; ++i) {
        // The two extra numbers stand for Alt+H and Return on the main window. With five buttons
        // there, 5 is Alt+H and 6 is Return; on any other window the remainder below turns 5 and 6
        // back into the first and second button.
        const std::uint32_t choice = below(static_cast<std::uint32_t>(buttons.size()) + 2);
        if (main && choice == static_cast<std::uint32_t>(buttons.size())) {
            steps.accessKey('h');
            described << QStringLiteral("Alt+H");
        } else if (main && choice > static_cast<std::uint32_t>(buttons.size())) {
            steps.press(Qt::Key_Return);
            described << QStringLiteral("Return");
        } else {
            QAbstractButton* button = buttons[static_cast<qsizetype>(
                choice % static_cast<std::uint32_t>(buttons.size()))];
            const char key = AccessKeyOf(button->text());
            if (key != 0 && below(2) == 0) {
                steps.accessKey(key);
                described << QStringLiteral("Alt+%1").arg(QChar::fromLatin1(key).toUpper());
            } else {
                steps.click(button);
                described << QStringLiteral("click ") + button->objectName();
            }
        }
    }
    // A menu still open when the action is over would be reported by windowModelBroken(), so a
    // sequence that may have opened one closes it as its last step.
    if (described.contains(QStringLiteral("Alt+H")))
        steps.then(CloseOpenMenu);
    // No values in a row are passed, although a sequence may press Enter or Calculate. If it
    // raises the count by one, the boxes as they stood before are recorded; any other change makes
    // the record unknown.
    actions.push_back({QStringLiteral("on %1: %2")
                           .arg(window->objectName(), described.join(QStringLiteral(", "))),
                       steps, 6});
}

void RandomUser::addHelpMenu(std::vector<Action>& actions) {
    auto& main = program_->window<frmSwitchboard>(WindowNames::frmSwitchboard);
    if (!main.isVisible())
        return;
    const QList<QAction*> entries = main.mnuHelp->actions();
    for (QAction* entry : entries) {
        // Separators stay in the list on purpose: a click on one must leave the program as it was,
        // apart from a menu that ChooseFromHelpMenu() then closes.
        const QString caption =
            entry->isSeparator() ? QStringLiteral("a separator") : entry->text();
        actions.push_back({QStringLiteral("choose %1 from the Help menu").arg(caption),
                           FastHands().then([&main, entry] {
                               if (main.isVisible())
                                   ChooseFromHelpMenu(main, entry);
                           }),
                           1});
    }
    // From the keyboard: Alt+H opens the menu on its first entry, Down moves on, Return takes
    // the entry.
    const auto downs = static_cast<int>(below(static_cast<std::uint32_t>(entries.size())));
    FastHands steps;
    steps.accessKey('h');
    // The number of Down keys goes from 0, which takes the entry the menu opens on, to one less
    // than the number of entries, so the menu must have at least one.
    for (int i = 0; i < downs; ++i)
        steps.press(Qt::Key_Down);
    steps.press(Qt::Key_Return);
    // Return may leave the menu open, which windowModelBroken() would report.
    steps.then(CloseOpenMenu);
    actions.push_back(
        {QStringLiteral("choose entry %1 of the Help menu with Alt+H, Down and Return").arg(downs),
         steps, 2});
}

QString RandomUser::ordinaryValue() {
    // A small count, a measurement, a larger figure, or the last value again, so that samples
    // without spread occur too.
    QString text;
    // The cases give 0 to 19, then 10.00 to 19.99, then -5000.0 to 4999.9, each with a quarter of
    // the draws; the last quarter repeats the text before.
    switch (below(4)) {
    case 0:
        text = QString::number(below(20));
        break;
    case 1:
        text = QString::number(10.0 + below(1000) / 100.0, 'f', 2);
        break;
    case 2:
        text = QString::number(below(100000) / 10.0 - 5000.0, 'f', 1);
        break;
    default:
        text = lastValidText_;
        break;
    }
    // Only texts from this method are kept here, so a repeated value is an ordinary one even when
    // odd texts were typed in between.
    lastValidText_ = text;
    return text;
}

QString RandomUser::typedText() {
    auto from = [this](const QStringList& texts) {
        return texts[static_cast<qsizetype>(below(static_cast<std::uint32_t>(texts.size())))];
    };
    // The limits add up to these shares: 50 percent ordinary, 10 invalid, 8 each blank, grouped
    // and exponent, 6 each huge and tiny, and 4 non-ASCII. A kind of 80, for example, is not below
    // 76 but is below 84, so it draws from kExponent.
    const std::uint32_t kind = below(100);
    if (kind < 50)
        return ordinaryValue();
    if (kind < 60)
        return from(kInvalid);
    if (kind < 68)
        return from(kBlank);
    if (kind < 76)
        return from(kGrouped);
    if (kind < 84)
        return from(kExponent);
    if (kind < 90)
        return from(kHuge);
    if (kind < 96)
        return from(kTiny);
    return from(kNonAscii);
}

// More than a check: it also moves messagesSeen_ on, counts showings and starts a new record when
// an entry window comes to the front. It must therefore run once per action, before countBroken()
// adds to that record.
QString RandomUser::brokenInvariant(const QString& activeBefore, bool manySteps) {
    if (program_->ended) {
        if (!VisibleProgramWindows().isEmpty())
            return QStringLiteral("the run ended but windows are still visible");
        return {};
    }
    if (QString broken = windowModelBroken(); !broken.isEmpty())
        return broken;
    if (!program_->answerer.unclosable.isEmpty())
        return QStringLiteral("a message box said \"%1\" under a window in front of it, where "
                              "no user could close it")
            .arg(program_->answerer.unclosable.front());

    // Only messages that came since the last check are looked at. An empty message counts as
    // broken, just like one that names NaN or infinity.
    const QStringList& messages = program_->answerer.messages;
    for (qsizetype i = messagesSeen_; i < messages.size(); ++i)
        if (messages[i].isEmpty() || NamesNanOrInf(messages[i]))
            return QStringLiteral("a message said \"%1\"").arg(messages[i]);
    messagesSeen_ = messages.size();

    for (QWidget* window : VisibleProgramWindows()) {
        if (QString broken = visibleTextsBroken(window); !broken.isEmpty())
            return broken;
        if (kResultsWindows.contains(window->objectName()))
            if (QString broken = resultBoxesBroken(window); !broken.isEmpty())
                return broken;
    }

    // A new showing is recognised by the front window differing from the one before the action. A
    // window that was left and came back within a single action is not seen as new.
    const QString active = program_->activeWindow();
    if (active != activeBefore) {
        ++shown_[active];
        if (kEntryWindows.contains(active)) {
            startShowing(active);
            // After a single step the window must be exactly as it opened. After several, later
            // steps may already have typed or entered something, so an empty start cannot be
            // demanded.
            if (!manySteps)
                return entryStartBroken(active);
        }
    }
    return {};
}

RandomUser::Counted RandomUser::counted(const QString& window) const {
    Counted now{.window = window,
                .count = CountOf(*program_, window),
                .messages = program_->answerer.messages.size()};
    return now;
}

QString RandomUser::countBroken(const Action& action, const Counted& before,
                                const QStringList& boxesBefore) {
    // A window without running totals offers nothing to compare.
    if (before.count < 0)
        return {};
    const int added = CountOf(*program_, before.window) - before.count;
    // The difference is recorded if the window is still in front, or if the action hid it, as
    // happens when results take its place; the totals are then read from the hidden window.
    const bool sameShowing = program_->activeWindow() == before.window ||
                             !program_->model.window(before.window).isVisible();
    // Any message during the action lifts the demand that every value was counted, because a
    // refused value is expected to cause one.
    const bool quiet = program_->answerer.messages.size() == before.messages;
    const auto inARow = static_cast<int>(action.valuesInARow.size());
    // Three values typed and entered without a message must raise the count by exactly 3. If it
    // goes from 4 to 6, one was lost without a word to the user, and that is reported.
    if (inARow > 0 && quiet && program_->activeWindow() == before.window && added != inARow)
        return QStringLiteral("%1 values were typed and each entered in %2 without a message, "
                              "but %3 counted")
            .arg(inARow)
            .arg(before.window)
            .arg(added);
    if (!sameShowing || added == 0)
        return {};
    // The typed texts are recorded only if all of them were counted. When two of three were, the
    // count does not tell which two, so the record is given up until the window is shown again. A
    // count that went down ends in the same branch.
    if (inARow > 0 && added == inARow)
        valuesCounted_ << action.valuesInARow;
    else if (inARow == 0 && added == 1)
        valuesCounted_ << boxesBefore; // Enter or Calculate took the value in the boxes
    else
        valuesKnown_ = false;
    return {};
}

void RandomUser::startShowing(const QString& entryWindow) {
    // A new showing starts a new sample and empty boxes; the later steps of an action that
    // brought the window up may already have added to it or typed into them.
    valuesCounted_.clear();
    // The record is complete only if it starts from a count of 0. Windows without totals give -1
    // and so false here, which does no harm: the checks for genetic ratios and contingency go by
    // the boxes instead.
    valuesKnown_ = counted(entryWindow).count == 0;
    sampleOneSize_.reset();
    boxesTyped_.clear();
    boxesUnsure_.clear();
    QWidget& window = program_->model.window(entryWindow);
    // Text already in a box was not noted for this showing, so the box is unsure until something
    // is typed into it and arrives whole.
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        if (!box->text().isEmpty())
            boxesUnsure_.insert(Key(&window, box));
}

void RandomUser::noteSampleOneClosed(const Counted& before, qsizetype valuesBefore,
                                     bool manySteps) {
    // The size is noted once per showing; startShowing() clears it for the next.
    if (before.window != QString(WindowNames::frmSamples) || sampleOneSize_.has_value())
        return;
    // What the user sees: the caption of Calculate names the sample being collected.
    const auto& w = program_->window<frmSamples>(before.window);
    if (w.cmdCalculate->text() == QStringLiteral("Calculate values for Sample 1"))
        return;
    // countBroken() has already added the value that Calculate took along, so it belongs to sample
    // 1. With 5 values recorded at this point, indexes 0 to 4 are sample 1 and everything from 5
    // on is sample 2.
    sampleOneSize_ = valuesCounted_.size();
    // Several steps that counted values as well as closing sample 1: which sample took them
    // is not known for certain.
    if (manySteps && valuesCounted_.size() != valuesBefore)
        valuesKnown_ = false;
}

// The inner result has three meanings: std::nullopt for not compared, an empty text for agreement,
// and any other text for a disagreement.
QString RandomUser::resultsBroken(const QString& activeBefore) {
    const QString active = program_->activeWindow();
    if (active == activeBefore || !kResultsWindows.contains(active))
        return {};
    // Only a results window brought up from its own entry window shows what was counted in
    // the showing this user followed.
    const std::optional<QString> disagreement =
        activeBefore == kEntryOfResults.value(active) ? resultsDisagree(active) : std::nullopt;
    // Skipped comparisons are counted rather than reported, so that a run which compared little
    // can be told from one which compared much.
    if (!disagreement) {
        ++resultsNotCompared_;
        return {};
    }
    ++resultsCompared_[active];
    return *disagreement;
}

// The last line takes whatever the tests by name leave over. A results window added to the table
// of analyses needs a test of its own here, or it would be compared as a contingency table.
std::optional<QString> RandomUser::resultsDisagree(const QString& resultsWindow) const {
    if (resultsWindow == QString(WindowNames::frmResultsMeanStandard))
        return oneSampleDisagrees();
    if (resultsWindow == QString(WindowNames::frmtTestResults))
        return twoSamplesDisagree();
    if (resultsWindow == QString(WindowNames::frmResultsCorrCoeff))
        return correlationDisagrees();
    if (resultsWindow == QString(WindowNames::frmGenRatiosResults))
        return geneticRatiosDisagree();
    return contingencyDisagrees();
}

// Replays the recorded values through the core in the order they were counted and compares its
// texts with the window. The expected texts come from Describe() and TextsOf(), so their
// arithmetic is taken as given; what is tested is the way from the typed text to the shown figure.
std::optional<QString> RandomUser::oneSampleDisagrees() const {
    if (!valuesKnown_)
        return std::nullopt;
    MdlStats::SampleValues sample(4);
    QStringList entered;
    for (const QStringList& typed : valuesCounted_) {
        const std::optional<float> value = StoredValue(typed.value(0));
        // The entry window counted this value, so a refusal by the number rules or by the core
        // means the two do not agree on what a value is.
        if (!value || sample.add(*value) != MdlStats::SampleValues::Added::Yes)
            return CountedNoValue(WindowNames::frmInput, typed.value(0));
        entered << typed.value(0);
    }
    auto& w = program_->window<frmResultsMeanStandard>(WindowNames::frmResultsMeanStandard);
    const auto described = OneSample::Describe(sample);
    // The core refuses these values, yet the results window is up, and that is a failure whatever
    // its figures are.
    if (!described)
        return ShownThoughRefused(w.objectName(), OneSample::RefusalText(described.why()),
                                  Entered(entered));
    const OneSample::Texts t = OneSample::TextsOf(*described);
    return Disagreement(
        &w,
        {FigureIn(w.txtResult1, t.degreesOfFreedom), FigureIn(w.txtResult2, t.mean),
         FigureIn(w.txtResult3, t.standardDeviation), FigureIn(w.txtResult4, t.standardError),
         FigureIn(w.txtResults5, t.interval95), FigureIn(w.txtResults6, t.interval99),
         FigureIn(w.txtResults7, t.skewness), FigureIn(w.lblDifferFromNormal, t.skewnessVerdict),
         FigureIn(w.txtResults8, t.kurtosis), FigureIn(w.lblDifferFromNormal2, t.kurtosisVerdict)},
        Entered(entered));
}

std::optional<QString> RandomUser::twoSamplesDisagree() const {
    // Without the size of sample 1 the single list of values cannot be divided between the two
    // samples.
    if (!valuesKnown_ || !sampleOneSize_)
        return std::nullopt;
    std::array<MdlStats::SampleValues, 2> samples{TwoSample::NewSample(), TwoSample::NewSample()};
    std::array<QStringList, 2> entered;
    for (qsizetype i = 0; i < valuesCounted_.size(); ++i) {
        const QString typed = valuesCounted_[i].value(0);
        // With a sample 1 of 3 among 5 values, indexes 0, 1 and 2 go to the first sample, 3 and 4
        // to the second.
        const std::size_t which = i < *sampleOneSize_ ? 0 : 1;
        const std::optional<float> value = StoredValue(typed);
        // The sense is the reverse of add() in the one-sample check: here a result that tests true
        // means the value was refused.
        if (!value || MdlStats::AddOrRefuse(samples.at(which), *value))
            return CountedNoValue(WindowNames::frmSamples, typed);
        entered.at(which) << typed;
    }
    const QString values =
        QStringLiteral("sample 1: %1; sample 2: %2").arg(Entered(entered[0]), Entered(entered[1]));
    auto& w = program_->window<frmtTestResults>(WindowNames::frmtTestResults);
    const auto compared = TwoSample::Compare(samples[0], samples[1]);
    if (!compared)
        return ShownThoughRefused(w.objectName(), TwoSample::RefusalText(compared.why()), values);
    const TwoSample::Texts texts = TwoSample::TextsOf(*compared);
    return Disagreement(
        &w,
        {FigureIn(w.txtResult1, texts.degreesOfFreedom), FigureIn(w.txtResults2, texts.meanOne),
         FigureIn(w.txtResults3, texts.meanTwo), FigureIn(w.txtResults4, texts.difference),
         FigureIn(w.txtResults5, texts.standardError), FigureIn(w.txtResults6, texts.t),
         FigureIn(w.lblSigDiff, texts.verdict)},
        values);
}

std::optional<QString> RandomUser::correlationDisagrees() const {
    if (!valuesKnown_)
        return std::nullopt;
    MdlStats::PairValues pairs;
    QStringList entered;
    for (const QStringList& typed : valuesCounted_) {
        // As the boxes stand in the window: X, then Y.
        const std::optional<float> x = StoredValue(typed.value(0));
        const std::optional<float> y = StoredValue(typed.value(1));
        const QString pair = QStringLiteral("(%1, %2)").arg(typed.value(0), typed.value(1));
        // The tests run from left to right, so x and y are read only once both are known to hold a
        // value. The size is tested because value(1) gives an empty text for a missing entry
        // instead of failing.
        if (typed.size() != 2 || !x || !y || pairs.add(*x, *y) != MdlStats::PairValues::Added::Yes)
            return CountedNoValue(WindowNames::frmCorrelation, pair);
        entered << pair;
    }
    auto& w = program_->window<frmResultsCorrCoeff>(WindowNames::frmResultsCorrCoeff);
    const auto computed = Correlation::Compute(pairs);
    if (!computed)
        return ShownThoughRefused(w.objectName(), Correlation::RefusalText(computed.why()),
                                  Entered(entered));
    const Correlation::Texts texts = Correlation::TextsOf(*computed);
    return Disagreement(&w,
                        {FigureIn(w.txtDegFree, texts.degFree),
                         FigureIn(w.txtCorrCoeff, texts.coefficient),
                         FigureIn(w.lblDiffer, texts.verdict)},
                        Entered(entered));
}

// std::nullopt means the content of the box is uncertain, and the whole comparison is then
// dropped.
std::optional<QString> RandomUser::typedInto(const QLineEdit* box) const {
    const QString key = Key(box->window(), box);
    if (boxesUnsure_.contains(key))
        return std::nullopt;
    // A box with no entry was empty when the showing began and has not been typed into since, so
    // the empty default is what it holds.
    return boxesTyped_.value(key);
}

std::optional<QString> RandomUser::geneticRatiosDisagree() const {
    const auto& entry = program_->window<frmGeneticRatios>(WindowNames::frmGeneticRatios);
    GeneticRatios::RatioCounts counts;
    // The phenotypes of the option this user left selected.
    counts.phenotypes = entry.OptFour->isChecked() ? 4 : entry.OptThree->isChecked() ? 3 : 2;
    QStringList entered;
    // Only the boxes that the selected option uses are read; a text typed into a box beyond them
    // does not matter.
    for (std::size_t i = 0; i < static_cast<std::size_t>(counts.phenotypes); ++i) {
        for (const QLineEdit* box : {entry.txtPredict.at(i), entry.txtObs.at(i)}) {
            const std::optional<QString> typed = typedInto(box);
            // A single uncertain box is enough to give up, since every box goes into the result.
            if (!typed)
                return std::nullopt;
            const std::optional<float> value = StoredValue(*typed);
            if (!value)
                return CountedNoValue(WindowNames::frmGeneticRatios, *typed);
            (box == entry.txtObs.at(i) ? counts.observed : counts.predicted).at(i) = *value;
            entered << QStringLiteral("%1 \"%2\"").arg(box->objectName(), *typed);
        }
    }
    auto& w = program_->window<frmGenRatiosResults>(WindowNames::frmGenRatiosResults);
    const auto fit = GeneticRatios::TestFit(counts);
    if (!fit)
        return ShownThoughRefused(w.objectName(), GeneticRatios::RefusalText(fit.why()),
                                  Entered(entered));
    const GeneticRatios::Texts texts = GeneticRatios::TextsOf(*fit);
    return Disagreement(&w,
                        {FigureIn(w.txtDegFree, texts.degFree), FigureIn(w.txtChi, texts.chi),
                         FigureIn(w.lblObservedNos, texts.verdict)},
                        Entered(entered));
}

std::optional<QString> RandomUser::contingencyDisagrees() const {
    const auto& entry = program_->window<frmContingency>(WindowNames::frmContingency);
    // The rows and columns of the options this user left selected.
    auto states = [](const QRadioButton* three, const QRadioButton* four) {
        // The option for two states is not asked for: if neither four nor three is checked, two is
        // what remains.
        return static_cast<std::int16_t>(four->isChecked() ? 4 : three->isChecked() ? 3 : 2);
    };
    Contingency::ObservedTable table;
    table.rows = states(entry.optThreeRow, entry.optFourRow);
    table.cols = states(entry.optThreeCol, entry.optFourCol);
    QStringList entered;
    for (std::size_t r = 0; r < static_cast<std::size_t>(table.rows); ++r) {
        // Row 1, column 2 is box 1 * 4 + 2 = 6 even if the table has only three columns, so the
        // boxes of unused columns are passed over.
        for (std::size_t c = 0; c < static_cast<std::size_t>(table.cols); ++c) {
            // The grid is four boxes to a row, whatever the columns in use.
            const QLineEdit* box = entry.txtInBox.at(r * Contingency::kMaxStates + c);
            const std::optional<QString> typed = typedInto(box);
            if (!typed)
                return std::nullopt;
            const std::optional<float> value = StoredValue(*typed);
            if (!value)
                return CountedNoValue(WindowNames::frmContingency, *typed);
            table.counts.at(r).at(c) = *value;
            entered << QStringLiteral("%1 \"%2\"").arg(box->objectName(), *typed);
        }
    }
    auto& w = program_->window<frmContingencyResults>(WindowNames::frmContingencyResults);
    const auto outcome = Contingency::TestIndependence(table);
    if (!outcome)
        return ShownThoughRefused(w.objectName(), Contingency::RefusalText(outcome.why()),
                                  Entered(entered));
    const Contingency::Texts texts = Contingency::TextsOf(*outcome);
    // The warning is compared in both directions: it must stand when the core asks for it and must
    // not stand otherwise.
    return Disagreement(&w,
                        {FigureIn(w.txtDegFree, texts.degFree), FigureIn(w.txtChi, texts.chi),
                         FigureIn(w.lblVariance, texts.verdict),
                         WarningIn(w.lblWarning, outcome->warn)},
                        Entered(entered));
}

// At rest there are two legal states: one visible window that takes input and is not a help
// window, or the main window with a help window in front of it. No visible window at all is broken
// too, because an ended program does not get this far.
QString RandomUser::windowModelBroken() const {
    // The program has come to rest by now, so a menu or message box that is still up is one that
    // the action left behind.
    if (QApplication::activePopupWidget() != nullptr)
        return QStringLiteral("a menu was left open");
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr)
        return QStringLiteral("a message box was left open");
    const QStringList visible = program_->visibleWindows();
    const QString active = program_->activeWindow();
    const QString seen = QStringLiteral("visible [%1], taking input: %2")
                             .arg(visible.join(QStringLiteral(", ")), active);
    if (visible.size() == 1) {
        if (active != visible.front())
            return QStringLiteral("the one visible window does not take input: ") + seen;
        if (IsHelpWindow(active))
            return QStringLiteral("a help window is shown without the main window: ") + seen;
        return {};
    }
    // Exactly two windows are required, and the help window must be the one in front; the main
    // window taking input beneath an open help window is reported.
    const bool helpOverMain = visible.size() == 2 &&
                              visible.contains(WindowNames::frmSwitchboard) &&
                              IsHelpWindow(active) && visible.contains(active);
    if (!helpOverMain)
        return QStringLiteral("not one window, nor a help window over the main window: ") + seen;
    return {};
}

// Checks the form of each figure, not its value, which is left to resultsBroken(). Boxes that can
// be edited are passed over.
QString RandomUser::resultBoxesBroken(QWidget* window) const {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly())
            continue;
        const QString key = Key(window, box);
        const QString text = box->text();
        // The word is accepted only in the boxes where a figure may have no value; anywhere else
        // it fails the figure pattern below.
        if (kMayBeUndefined.contains(key) && text == QStringLiteral("undefined"))
            continue;
        // "12.5 +/- 0.31" becomes "12.5" and "0.31". A text without the separator stays in one
        // piece and is caught by the size test that follows.
        const QStringList figures =
            kIntervals.contains(key) ? text.split(QStringLiteral(" +/- ")) : QStringList{text};
        if (kIntervals.contains(key) && figures.size() != 2)
            return QStringLiteral("%1 shows \"%2\", not an interval").arg(key, text);
        // Degrees of freedom must be whole numbers, so "7.5" or "1E+10" is refused in their boxes
        // though it would pass in others.
        for (const QString& figure : figures)
            if (!IsWrittenFigure(figure, kDegreesOfFreedom.contains(key)))
                return QStringLiteral("%1 shows \"%2\"").arg(key, text);
    }
    return {};
}

QString RandomUser::visibleTextsBroken(QWidget* window) const {
    QStringList texts{window->windowTitle()};
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    // Only read-only boxes are searched. A box the user types into may rightly hold "NaN" or
    // "inf", since both are among the texts this user tries.
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isReadOnly())
            texts << box->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text();
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        if (frame->isVisible())
            texts << frame->title();
    for (const QString& text : texts)
        if (NamesNanOrInf(text))
            return QStringLiteral("%1 shows \"%2\"").arg(window->objectName(), text);
    return {};
}

QString RandomUser::entryStartBroken(const QString& entryWindow) const {
    auto broken = [&entryWindow](const char* what) {
        return QStringLiteral("%1 started its showing with %2").arg(entryWindow, what);
    };
    // Generic, because the windows may keep their boxes in containers of different types.
    auto anyBoxFilled = [](const auto& boxes) {
        for (const QLineEdit* box : boxes)
            if (!box->text().isEmpty())
                return true;
        return false;
    };
    // The constness of this method does not extend through the pointer, so window() can be called
    // on the program here.
    Program& p = *program_;
    if (entryWindow == QString(WindowNames::frmInput)) {
        const auto& w = p.window<frmInput>(entryWindow);
        // Compared with 0 exactly: the totals have to be reset, and even a tiny remainder would
        // carry over into the next sample's sums.
        if (w.N != 0 || w.Sum1 != 0 || w.Sum2 != 0 || w.Sum3 != 0 || w.Sum4 != 0)
            return broken("totals left from before");
    } else if (entryWindow == QString(WindowNames::frmSamples)) {
        const auto& w = p.window<frmSamples>(entryWindow);
        if (w.NA != 0 || w.NB != 0 || w.SumA1 != 0 || w.SumA2 != 0 || w.SumB1 != 0 || w.SumB2 != 0)
            return broken("totals left from before");
        // The caption is the visible sign of which sample is being collected, and
        // noteSampleOneClosed() relies on the same text; if the caption changes, both must follow.
        if (w.cmdCalculate->text() != QStringLiteral("Calculate values for Sample 1"))
            return broken("sample 2 being collected");
    } else if (entryWindow == QString(WindowNames::frmCorrelation)) {
        if (p.window<frmCorrelation>(entryWindow).N != 0)
            return broken("pairs left from before");
    } else if (entryWindow == QString(WindowNames::frmGeneticRatios)) {
        const auto& w = p.window<frmGeneticRatios>(entryWindow);
        if (anyBoxFilled(w.txtPredict) || anyBoxFilled(w.txtObs))
            return broken("boxes left filled");
    } else if (entryWindow == QString(WindowNames::frmContingency)) {
        if (anyBoxFilled(p.window<frmContingency>(entryWindow).txtInBox))
            return broken("boxes left filled");
    }
    return {};
}

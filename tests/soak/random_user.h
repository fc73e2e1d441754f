#pragma once

#include "tests/support/gui_test.h"
#include "tests/support/keyboard.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QLineEdit;
class QWidget;

// A user who does random things to the real windows, reproducibly from a seed: clicks any
// visible, enabled button or option or presses its access key, chooses any entry of the Help
// menu by mouse or keyboard, types numbers good and bad into any box that takes text, types
// several values in a row, presses a few buttons in a row, and answers every message box with
// OK. A seeded share of the actions is done with fast hands: every key and click of the
// action is sent at once, without waiting for the program between them. After every action it
// checks what must always hold:
// - exactly one program window is visible and takes input, or a help window stands over the
//   visible but inert main window; no message box or menu is left open, and no message box
//   ever stood where the user could not close it;
// - values typed in a row and each entered are each counted, none merged or lost;
// - every result box shows a number as the results are written (or "undefined" where a
//   figure may be undefined), never empty, never nan or inf; no text on a window or in a
//   message names nan or inf;
// - every figure, verdict and warning a results window shows is what the analysis's core
//   computes from the values this user entered, wherever those are known for certain;
// - an entry window starts each showing with zero totals.
// Exit ends the run; the user then starts the program again.
class RandomUser {
public:
    explicit RandomUser(std::uint32_t seed);
    ~RandomUser();

    // Takes up to this many actions. Returns what went wrong, naming the seed and the last
    // actions, or an empty text when every invariant held.
    QString act(int actions);

    // How often each window was shown, over every run of the program.
    const QMap<QString, int>& windowsShown() const { return shown_; }
    int runs() const { return runs_; }
    // Showings of each results window whose figures were compared with the analysis's own,
    // and those left uncompared because what had been counted was not known for certain.
    const QMap<QString, int>& resultsCompared() const { return resultsCompared_; }
    int resultsNotCompared() const { return resultsNotCompared_; }

private:
    struct Action {
        QString description;
        FastHands steps;
        int weight;
        // Values entered one after another, each with Enter, and nothing else: all must count.
        QList<QStringList> valuesInARow = {};
    };

    // What an entry window that keeps running totals has counted in its current showing.
    struct Counted {
        QString window;
        int count = 0;
        qsizetype messages = 0;
    };

    void startProgram();
    std::vector<Action> possibleActions();
    void addClicks(std::vector<Action>& actions, QWidget* window, bool takesInput);
    void addTyping(std::vector<Action>& actions, QWidget* window);
    void addValuesInARow(std::vector<Action>& actions, QWidget* window);
    void addButtonsInARow(std::vector<Action>& actions, QWidget* window);
    void addHelpMenu(std::vector<Action>& actions);
    void perform(const Action& action, bool fast);
    // Typing that replaces the text of the box, noted in boxesTyped_.
    std::function<void()> typeInto(QLineEdit* box, const QString& text);
    QString typedText();
    QString ordinaryValue();
    std::uint32_t below(std::uint32_t bound);

    // What broke after the action, or empty.
    QString brokenInvariant(const QString& activeBefore, bool manySteps);
    QString windowModelBroken() const;
    // Whether the window counted what the action entered; keeps valuesCounted_.
    QString countBroken(const Action& action, const Counted& before,
                        const QStringList& boxesBefore);
    Counted counted(const QString& window) const;
    // What a new showing of an entry window starts from.
    void startShowing(const QString& entryWindow);
    // Where the two-sample window closed sample 1, in valuesCounted_.
    void noteSampleOneClosed(const Counted& before, qsizetype valuesBefore, bool manySteps);
    // Compares a results window that the action brought up, if what it shows is known.
    QString resultsBroken(const QString& activeBefore);
    // The figures of a results window against those the analysis computes from the values
    // this user typed (valuesCounted_, boxesTyped_); empty when they agree. std::nullopt when
    // what was counted is not known for certain.
    std::optional<QString> resultsDisagree(const QString& resultsWindow) const;
    std::optional<QString> oneSampleDisagrees() const;
    std::optional<QString> twoSamplesDisagree() const;
    std::optional<QString> correlationDisagrees() const;
    std::optional<QString> geneticRatiosDisagree() const;
    std::optional<QString> contingencyDisagrees() const;
    // The text this user left in the box of a grid window, or std::nullopt when not known.
    std::optional<QString> typedInto(const QLineEdit* box) const;
    QString resultBoxesBroken(QWidget* window) const;
    QString visibleTextsBroken(QWidget* window) const;
    QString entryStartBroken(const QString& entryWindow) const;

    std::uint32_t seed_;
    std::mt19937 random_;
    std::unique_ptr<Program> program_;
    qsizetype messagesSeen_ = 0;
    QStringList recent_;
    QString lastValidText_ = QStringLiteral("5");
    // The values the entry window in front has counted in this showing, as this user typed
    // them, while that is known for certain; empty and unknown after fast hands that may have
    // counted some of what they typed.
    QList<QStringList> valuesCounted_;
    bool valuesKnown_ = true;
    // For the two-sample window, how many of valuesCounted_ went into sample 1, once it is
    // closed.
    std::optional<qsizetype> sampleOneSize_;
    // What this user last typed into each box, by window and box, in the current showing of the
    // entry window; a box not named holds nothing. A box whose text is not what was typed into
    // it (a text refused as too long, typing after the showing began within one action) is
    // unsure.
    QHash<QString, QString> boxesTyped_;
    QSet<QString> boxesUnsure_;
    QMap<QString, int> resultsCompared_;
    int resultsNotCompared_ = 0;
    QMap<QString, int> shown_;
    int runs_ = 0;
};

#pragma once

#include "tests/support/gui_test.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class QWidget;

// A user who does random things to the real windows, reproducibly from a seed: clicks any
// visible, enabled button or option, chooses any entry of the Help menu, types numbers good
// and bad into any box that takes text, and answers every message box with OK. After every
// action it checks what must always hold:
// - exactly one program window is visible and takes input, or a help window stands over the
//   visible but inert main window; no message box or menu is left open;
// - every result box shows a number as the results are written (or "undefined" where a
//   figure may be undefined), never empty, never nan or inf; no text on a window or in a
//   message names nan or inf;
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

private:
    struct Action {
        QString description;
        std::function<void()> perform;
        int weight;
    };

    void startProgram();
    std::vector<Action> possibleActions();
    void addClicks(std::vector<Action>& actions, QWidget* window, bool takesInput);
    void addTyping(std::vector<Action>& actions, QWidget* window);
    void addHelpMenu(std::vector<Action>& actions);
    QString typedText();
    QString ordinaryValue();
    std::uint32_t below(std::uint32_t bound);

    // What broke after the action, or empty.
    QString brokenInvariant(const QString& activeBefore);
    QString windowModelBroken() const;
    QString resultBoxesBroken(QWidget* window) const;
    QString visibleTextsBroken(QWidget* window) const;
    QString entryStartBroken(const QString& entryWindow) const;

    std::uint32_t seed_;
    std::mt19937 random_;
    std::unique_ptr<Program> program_;
    qsizetype messagesSeen_ = 0;
    QStringList recent_;
    QString lastValidText_ = QStringLiteral("5");
    QMap<QString, int> shown_;
    int runs_ = 0;
};

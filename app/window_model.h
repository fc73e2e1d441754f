#pragma once

#include <QAnyStringView>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class Form;
class QWidget;

// The one place that creates, shows and hides the program's windows.
//
// Every window exists at most once: it is made on its first showing and lives until the
// run ends, so hiding keeps all of its state. Every showing is application-modal, which
// leaves exactly one window taking input: the one shown last. A window shown without
// hiding the one beneath (a help window over the main window) leaves that one visible
// but inert until it is hidden again. The activation handler runs on every showing and
// at no other time. Showing is a flat switch: no showing waits in an event loop of its
// own, so a handler's navigation step is simply its last statement.
//
// Only the window taking input acts on input. Whatever still reaches another window (a
// deferred click, a key queued while the windows changed) does nothing: the controls ask
// takesInput() before they act, and a navigation step from any other window is dropped.
class WindowModel {
public:
    using Factory = std::function<std::unique_ptr<Form>(WindowModel&)>;

    WindowModel();
    ~WindowModel();
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    // Registers how the window of this name is made. Windows are known by name only.
    void registerWindow(QAnyStringView name, Factory factory);
    bool hasWindow(QAnyStringView name) const;

    // The window of this name, made now if it does not exist yet.
    Form& window(QAnyStringView name);
    template <class T> T& windowAs(QAnyStringView name) { return dynamic_cast<T&>(window(name)); }
    bool isCreated(QAnyStringView name) const { return windows_.count(name.toString()) != 0; }

    // Shows the window modally, in front and active, then runs its activation handler.
    void show(QAnyStringView name);

    // A handler's navigation step: hides its own window, then shows the target.
    void navigate(Form& from, QAnyStringView to);

    void hide(Form& form);

    // Whether the window holding this widget takes input now: it is the window shown last and
    // not hidden since, with no message box standing over it.
    static bool takesInput(const QWidget* widget);

    // Ends the program at once. Tests replace what ending does.
    void endRun();
    void setEndRunAction(std::function<void()> action) { endRunAction_ = std::move(action); }
    bool isEnding() const { return ending_; }

private:
    std::map<QString, Factory> factories_;
    std::map<QString, std::unique_ptr<Form>> windows_;
    std::function<void()> endRunAction_;
    bool ending_ = false;
};

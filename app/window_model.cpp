#include "app/window_model.h"

#include "app/form.h"

#include <QApplication>

#include <stdexcept>

WindowModel::WindowModel() : endRunAction_([] { QCoreApplication::quit(); }) {}

WindowModel::~WindowModel() {
    ending_ = true;
    windows_.clear();
}

void WindowModel::registerWindow(QAnyStringView name, Factory factory) {
    factories_[name.toString()] = std::move(factory);
}

bool WindowModel::hasWindow(QAnyStringView name) const {
    return factories_.count(name.toString()) != 0;
}

Form& WindowModel::window(QAnyStringView nameView) {
    const QString name = nameView.toString();
    if (auto found = windows_.find(name); found != windows_.end())
        return *found->second;
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw std::logic_error("no window is registered as " + name.toStdString());
    auto made = factory->second(*this);
    Form& form = *made;
    windows_.emplace(name, std::move(made));
    return form;
}

void WindowModel::show(QAnyStringView name) {
    Form& form = window(name);
    const QWidget* askedFrom = QApplication::activeModalWidget();
    const bool firstShowing = !form.hasBeenShown();
    if (firstShowing)
        form.placeForFirstShowing();
    form.placeOver(askedFrom);
    form.show();
    form.raise();
    form.activateWindow();
    // The activation has the last word on the focus.
    if (firstShowing)
        form.focusFirstControl();
    form.Form_Activate();
}

void WindowModel::navigate(Form& from, QAnyStringView to) {
    // A handler that runs for a window no longer in front would leave two windows showing.
    if (!takesInput(&from))
        return;
    hide(from);
    show(to);
}

void WindowModel::hide(Form& form) {
    form.hide();
    // A window that stays visible beneath (the main window under a help window) takes input
    // again, the keyboard included: no desktop is relied on to hand it back.
    if (QWidget* beneath = QApplication::activeModalWidget(); beneath != nullptr)
        beneath->activateWindow();
}

void WindowModel::endRun() {
    ending_ = true;
    for (auto& [name, form] : windows_)
        form->hide();
    endRunAction_();
}

bool WindowModel::takesInput(const QWidget* widget) {
    // Every showing is modal, and so is every message box: the modal window shown last is the
    // one in front. Without any (a control not in a program window) nothing stands in the way.
    const QWidget* front = QApplication::activeModalWidget();
    return front == nullptr || front == widget->window();
}

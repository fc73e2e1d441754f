#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QAbstractButton;
class QMenuBar;
class WindowModel;

// How a window looks and where it first appears.
struct FormLook {
    enum class Border { Fixed, Resizable };
    // OverWindowAskedFrom: centred over the window that takes input when it is shown, on every
    // showing (a help window over the window it was asked for from).
    enum class Placement { Centred, FixedPosition, DesktopDefault, OverWindowAskedFrom };

    QString name;
    QString caption;
    int clientWidth;  // twips
    int clientHeight; // twips
    QColor background;
    Border border = Border::Resizable;
    Placement placement = Placement::Centred;
    QPoint clientTopLeft; // twips from the screen's top-left corner, for FixedPosition
};

// The look of an entry window: cyan, resizable, centred on its first showing.
FormLook EntryLook(QAnyStringView name, const QString& caption, int clientWidth, int clientHeight);
// The look of a results window: light green, resizable, centred on its first showing.
FormLook ResultsLook(QAnyStringView name, const QString& caption, int clientWidth,
                     int clientHeight);

// The area moved as little as it takes to lie wholly within `room`, where it fits; a larger one
// keeps its left or top edge on the room's.
QRect WhollyWithin(QRect area, const QRect& room);

// A top-level window of the program: titled, without a control box, its controls laid
// out in twips on its client area. The window model creates, shows and hides it. A close
// request from the desktop (a close box the window manager draws anyway, Alt+F4) does what the
// window's own way out does, and nothing while that is disabled, so the user always has a
// window to work in and is never left pressing a close box that does nothing.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(WindowModel& model, const FormLook& look);
    ~Form() override;

    // Runs on every showing, once the window is on the screen, and at no other time.
    virtual void Form_Activate() {}

    // The area the controls are laid out on, below the menu bar if there is one.
    QWidget* client() const { return client_; }

    bool hasBeenShown() const { return shown_; }

protected:
    WindowModel& model() const { return model_; }

    // A menu bar above the client area; the client area keeps its size.
    QMenuBar* addMenuBar();

    // Tab order of the controls that take the focus; the first has it on the first showing,
    // unless the activation puts it elsewhere.
    void setFocusOrder(std::initializer_list<QWidget*> controls);
    void setFocusOrder(std::vector<QWidget*> controls);

    // The button that leaves the window (Cancel, Exit, Close): a close request presses it.
    void setWayOut(QAbstractButton* button) { wayOut_ = button; }

    void closeEvent(QCloseEvent* event) override;

private:
    friend class WindowModel;
    void placeForFirstShowing();
    void placeOver(const QWidget* askedFrom);
    void focusFirstControl();

    WindowModel& model_;
    FormLook look_;
    QWidget* client_;
    std::vector<QWidget*> focusOrder_;
    QAbstractButton* wayOut_ = nullptr;
    bool shown_ = false;
};

/*
 * Builds application-modal, top-level windows from a FormLook measured in twips, and handles their
 * menu bar, focus order, placement and closing. The constructor puts a client widget of the asked
 * size into a layout without margins, and a menu bar added later sits above it.
 * placeForFirstShowing settles the size and the centred or fixed positions, while placeOver serves
 * windows that open over another. Unless the model is ending, a close request becomes a click on
 * the way-out button.
 */
#include "app/form.h"

#include "app/caption_fit.h"
#include "app/look.h"
#include "app/twips.h"
#include "app/window_hints.h"
#include "app/window_model.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

FormLook EntryLook(QAnyStringView name, const QString& caption, int clientWidth, int clientHeight) {
    return {.name = name.toString(),
            .caption = caption,
            .clientWidth = clientWidth,
            .clientHeight = clientHeight,
            .background = Look::kCyan,
            .border = FormLook::Border::Resizable,
            .placement = FormLook::Placement::Centred,
            .clientTopLeft = {}};
}

FormLook ResultsLook(QAnyStringView name, const QString& caption, int clientWidth,
                     int clientHeight) {
    FormLook look = EntryLook(name, caption, clientWidth, clientHeight);
    look.background = Look::kLightGreen;
    return look;
}

Form::Form(WindowModel& model, const FormLook& look)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model),
      look_(look), client_(new QWidget(this)) {
    setObjectName(look.name);
    setWindowTitle(look.caption);
    setWindowModality(Qt::ApplicationModal);
    setFont(Look::StandardFont());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look.background);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);

    const QSize clientSize(Twips(look.clientWidth), Twips(look.clientHeight));
    if (look.border == FormLook::Border::Fixed) {
        setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
        client_->setFixedSize(clientSize);
        // The layout holds the window at its size hint, so a fixed window follows its client and
        // menu bar without a resize of its own.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        WindowHints::HoldBetweenClientAndScreen(*this, *client_, clientSize);
        resize(clientSize);
    }
    WindowHints::BringBackMinimisedWindows();
}

Form::~Form() = default;

// The bar takes its height from the window, so a resizable window grows by that much to leave the
// client its size: 400 pixels with a 22-pixel bar become 422.
QMenuBar* Form::addMenuBar() {
    auto* menuBar = new QMenuBar(this);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar);
    if (look_.border == FormLook::Border::Resizable)
        resize(width(), height() + menuBar->sizeHint().height());
    return menuBar;
}

void Form::setFocusOrder(std::initializer_list<QWidget*> controls) {
    setFocusOrder(std::vector<QWidget*>(controls));
}

// Controls are chained in pairs, so A, B, C gives A to B, then B to C; an empty or single-entry
// list chains nothing. The list is kept for focusFirstControl, so its controls must still exist
// when that runs.
void Form::setFocusOrder(std::vector<QWidget*> controls) {
    focusOrder_ = std::move(controls);
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

void Form::closeEvent(QCloseEvent* event) {
    if (model_.isEnding())
        return event->accept();
    // The window itself is never closed: it is left only through its way out, which the request
    // presses as a click would, and only while it could be clicked.
    event->ignore();
    if (wayOut_ != nullptr && wayOut_->isEnabled() && wayOut_->isVisible() &&
        WindowModel::takesInput(this))
        wayOut_->click();
}

// The size must be final before a centre is worked out from it, so fitting and adjusting come
// first.
void Form::placeForFirstShowing() {
    shown_ = true;
    // Fitted now, a caption that takes more room is laid out once, not again at the first paint.
    FitCaptions(this);
    if (look_.border == FormLook::Border::Fixed)
        adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    switch (look_.placement) {
    case FormLook::Placement::Centred: {
        QRect area(QPoint(), size());
        area.moveCenter(screen.center());
        move(area.topLeft());
        break;
    }
    case FormLook::Placement::FixedPosition:
        // setGeometry places the client area, not the frame, at the given corner.
        setGeometry(
            QRect(QPoint(Twips(look_.clientTopLeft.x()), Twips(look_.clientTopLeft.y())), size()));
        break;
    case FormLook::Placement::DesktopDefault:
    case FormLook::Placement::OverWindowAskedFrom:
        break;
    }
}

// QRect's right() is left + width - 1, hence the + 1. In a room from 0 to 1919, an area 400 wide
// at 1700 moves to 1520. One 2000 wide gets -80, which the outer max raises to 0, so the top left
// corner stays in view.
QRect WhollyWithin(QRect area, const QRect& room) {
    area.moveLeft(std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())));
    area.moveTop(std::max(room.top(), std::min(area.top(), room.bottom() + 1 - area.height())));
    return area;
}

void Form::placeOver(const QWidget* askedFrom) {
    if (look_.placement != FormLook::Placement::OverWindowAskedFrom || askedFrom == nullptr ||
        askedFrom == this)
        return;
    // Placed by its client area, which is known before the first showing, as its frame is not.
    QRect area(QPoint(), size());
    area.moveCenter(askedFrom->geometry().center());
    // Wholly on the screen of the window asked from, where there is room.
    setGeometry(WhollyWithin(area, askedFrom->screen()->availableGeometry()));
}

// isVisible is false until the window is shown, so an earlier call would focus nothing.
void Form::focusFirstControl() {
    for (QWidget* control : focusOrder_) {
        if (control->isEnabled() && control->isVisible()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

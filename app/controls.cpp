#include "app/controls.h"

#include "app/caption_fit.h"
#include "app/entry_box.h"
#include "app/look.h"
#include "app/result_box_fit.h"
#include "app/window_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTimerEvent>

#include <algorithm>

namespace {

// A frame that draws its own rim. The style's rim is an image, decoded at the first frame
// painted and a noticeable part of the main window's start-up; this draws the same faint
// rounded line and shaded inside, below the caption where the style places them.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        constexpr int kCaptionGap = 4;
        const int captionHeight =
            std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                     option.fontMetrics.height());
        DrawRim(painter, rect().adjusted(1, captionHeight + kCaptionGap, 0, 0));
    }

private:
    // Filled rather than stroked, so that each line stays one logical pixel wide on a scaled
    // screen; the outer line leaves out its corners, which rounds them.
    static void DrawRim(QPainter& painter, const QRect& area) {
        FillSides(painter, area, QColor(0, 0, 0, 27));
        FillCorners(painter, area, QColor(0, 0, 0, 11));
        const QRect inner = area.adjusted(1, 1, -1, -1);
        painter.fillRect(inner, QColor(0, 0, 0, 3));
        const QColor line(0, 0, 0, 4);
        FillSides(painter, inner, line);
        FillCorners(painter, inner, line);
        // The rounding: a faint outer corner, a darker step just inside it.
        FillCorners(painter, inner, QColor(0, 0, 0, 13));
    }

    // The one-pixel sides of a rectangle, its corners left out.
    static void FillSides(QPainter& painter, const QRect& r, const QColor& colour) {
        painter.fillRect(r.left() + 1, r.top(), r.width() - 2, 1, colour);
        painter.fillRect(r.left() + 1, r.bottom(), r.width() - 2, 1, colour);
        painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, colour);
        painter.fillRect(r.right(), r.top() + 1, 1, r.height() - 2, colour);
    }

    static void FillCorners(QPainter& painter, const QRect& r, const QColor& colour) {
        for (const QPoint& point : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            painter.fillRect(QRect(point, QSize(1, 1)), colour);
    }
};

template <class Control>
Control* Placed(Control* control, QAnyStringView name, const Place& place) {
    control->setObjectName(name);
    control->setGeometry(ToPixels(place));
    return control;
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const Background& background) {
    if (!background) {
        widget->setAutoFillBackground(false);
        return;
    }
    Colour(widget, widget->backgroundRole(), *background);
    widget->setAutoFillBackground(true);
}

// A caption whose line is taller than its box keeps its letters whole: the line is centred in
// the box, or, where that would clip the letters, set on the box's foot or its head, so that only
// the empty room above the capitals or below the descenders is clipped.
Qt::Alignment VerticalPlace(const QLabel* label) {
    const QFontMetricsF metrics(label->font());
    const double height = label->height();
    if (metrics.height() <= height)
        return Qt::AlignTop;
    const QRectF letters = metrics.tightBoundingRect(label->text());
    const auto fits = [&](double lineTop) {
        const double top = lineTop + metrics.ascent() + letters.top();
        return top >= 0 && top + letters.height() <= height;
    };
    if (fits((height - metrics.height()) / 2))
        return Qt::AlignVCenter;
    if (fits(height - metrics.height()))
        return Qt::AlignBottom;
    if (fits(0))
        return Qt::AlignTop;
    return Qt::AlignVCenter;
}

// The button the mouse last went down on, and its caption then.
struct LastPress {
    QPointer<QAbstractButton> button;
    QString caption;
};
LastPress& lastPress() {
    static LastPress press;
    return press;
}

void NotePress(QAbstractButton* button) {
    lastPress() = {button, button->text()};
}

// The second click of a double-click was aimed where the first one went: it counts only on
// the button that took the first, still as the first found it. A first click that relabelled
// the button ("Calculate values for Sample 1" becomes "... Sample 2") or put another window
// in front has changed what lies under the pointer.
bool SecondClickMeantFor(const QAbstractButton* button) {
    return lastPress().button == button && lastPress().caption == button->text();
}

// A button that acts on input only while its window takes input, and acts on its access key
// at once. The toolkit's own access key starts an animated click that acts a tenth of a
// second later: keys typed in that moment would reach a box before the handler reads it, and
// the click could land on a window that is no longer in front.
template <class Button> class InputButton : public Button {
public:
    using Button::Button;

protected:
    bool event(QEvent* event) override {
        // A button receives only its own access key; an ambiguous one only moves the focus.
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            pressByAccessKey();
            return true;
        }
        return Button::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!WindowModel::takesInput(this))
            return event->accept();
        NotePress(this);
        Button::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // The toolkit makes the second press of a double-click this event alone.
        if (!SecondClickMeantFor(this))
            return event->accept();
        Button::mouseDoubleClickEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!WindowModel::takesInput(this)) {
            this->setDown(false);
            return event->accept();
        }
        Button::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!WindowModel::takesInput(this))
            return event->ignore();
        Button::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (!WindowModel::takesInput(this)) {
            this->setDown(false);
            return event->ignore();
        }
        Button::keyReleaseEvent(event);
    }

    void timerEvent(QTimerEvent* event) override {
        // The end of an animated click, as a screen reader's press starts one: it still runs
        // its course, but says nothing if the window has left the front meanwhile.
        const QSignalBlocker quiet(WindowModel::takesInput(this) ? nullptr : this);
        Button::timerEvent(event);
    }

private:
    void pressByAccessKey() {
        if (!WindowModel::takesInput(this))
            return;
        // As the animated click does, an option takes the focus; a command button leaves it
        // where the user is typing.
        if (this->isCheckable())
            this->setFocus(Qt::ShortcutFocusReason);
        this->click();
    }
};

// A caption may mark more than one letter ("&E&xit" shows E and x underlined). The toolkit
// takes the first as the access key; the button answers the later ones too, so that no letter
// shown as an access key does nothing.
void AlsoPressOnLaterAccessKeys(QAbstractButton* button, const QString& caption) {
    bool first = true;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        const QChar marked = caption[++i];
        if (marked == u'&')
            continue;
        if (!first)
            button->grabShortcut(QKeySequence(QStringLiteral("Alt+") + marked.toUpper(),
                                              QKeySequence::PortableText));
        first = false;
    }
}

} // namespace

Shape::Shape(QWidget* parent, const QColor& fill, const QColor& outline)
    : QWidget(parent), fill_(fill), outline_(outline) {}

void Shape::paintEvent(QPaintEvent*) {
    // The outline is the rim one logical pixel wide, filled rather than stroked: a stroked
    // line straddles the edge, and on a scaled screen comes out thin at the top and left and
    // thick at the bottom and right.
    QPainter painter(this);
    painter.fillRect(rect(), outline_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

QLabel* AddLabel(QWidget* parent, QAnyStringView name, const QString& caption, const Place& place,
                 const QFont& font, const QColor& textColour, const Background& background) {
    auto* label = Placed(new QLabel(caption, parent), name, place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | VerticalPlace(label));
    Colour(label, QPalette::WindowText, textColour);
    SetBackground(label, background);
    KeepCaptionWhole(label);
    return label;
}

QLineEdit* AddTextBox(QWidget* parent, QAnyStringView name, const Place& place,
                      TextBoxBorder border) {
    auto* box = Placed(new QLineEdit(parent), name, place);
    box->setFont(Look::StandardFont());
    box->setFrame(border == TextBoxBorder::Bordered);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Over-long texts are refused, not cut; pastes and take-backs are wired by the window.
    EntryBox::Of(box);
    return box;
}

void ClearBox(QLineEdit* box) {
    // Setting the text starts the box's undo history afresh.
    box->setText(QString());
}

void ReturnPresses(QLineEdit* box, QAbstractButton* button) {
    QObject::connect(box, &QLineEdit::returnPressed, button, [box, button] {
        if (WindowModel::takesInput(box))
            button->click();
    });
}

void ReturnMovesOn(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::returnPressed, box, [box] {
        // The box's own Tab, so that Return goes wherever Tab goes: hidden boxes passed over.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &tab);
    });
}

QLineEdit* AddResultBox(QWidget* parent, QAnyStringView name, const Place& place, Shape* panel) {
    auto* box = AddTextBox(parent, name, place, TextBoxBorder::None);
    box->setReadOnly(true);
    box->setTextMargins(0, 0, 0, 0);
    KeepWholeTextInView(box, panel);
    return box;
}

QPushButton* AddButton(QWidget* parent, QAnyStringView name, const QString& caption,
                       const Place& place) {
    auto* button = Placed(new InputButton<QPushButton>(caption, parent), name, place);
    button->setFont(Look::ButtonFont());
    button->setAutoDefault(false);
    button->setDefault(false);
    NameAfter(button, caption);
    AlsoPressOnLaterAccessKeys(button, caption);
    KeepCaptionWhole(button);
    return button;
}

QRadioButton* AddOption(QWidget* parent, QAnyStringView name, const QString& caption,
                        const Place& place, const Background& background) {
    auto* option = Placed(new InputButton<QRadioButton>(caption, parent), name, place);
    option->setFont(Look::StandardFont());
    SetBackground(option, background);
    NameAfter(option, caption);
    KeepCaptionWhole(option);
    return option;
}

QGroupBox* AddFrame(QWidget* parent, QAnyStringView name, const QString& caption,
                    const Place& place, const QFont& font, const QColor& background,
                    const QColor& textColour) {
    auto* frame = Placed(new Frame(caption, parent), name, place);
    frame->setFont(font);
    frame->setFocusPolicy(Qt::NoFocus);
    Colour(frame, QPalette::WindowText, textColour);
    SetBackground(frame, background);
    KeepCaptionWhole(frame);
    return frame;
}

Shape* AddShape(QWidget* parent, QAnyStringView name, const Place& place,
                const std::optional<QColor>& fill) {
    auto* shape = new Shape(parent, fill.value_or(Look::SystemWindowColour()),
                            Look::SystemWindowTextColour());
    return Placed(shape, name, place);
}

QAction* AddMenuEntry(QWidget& window, const QString& caption, QAnyStringView name,
                      const QKeySequence& shortcut) {
    QAction* entry = AddMenuEntry(window, caption, name);
    entry->setShortcut(shortcut);
    entry->setShortcutVisibleInContextMenu(true);
    return entry;
}

QAction* AddMenuEntry(QWidget& window, const QString& caption, QAnyStringView name) {
    auto* entry = new QAction(caption, &window);
    entry->setObjectName(name);
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return entry;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) {
        button->setFont(Look::ButtonFont());
        row->addWidget(button);
    }
    return row;
}

void SetLeft(QWidget* control, int left) {
    control->move(Twips(left), control->y());
}

QString ArrayName(QAnyStringView arrayName, int index) {
    return QStringLiteral("%1(%2)").arg(arrayName.toString()).arg(index);
}

QString SpokenName(const QString& caption) {
    // An "&" marks the character after it as the access key; "&&" stands for one "&".
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        name += caption[i];
    }
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('=')) || name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
        name = name.trimmed();
    }
    return name;
}

void NameAfter(QWidget* control, const QString& caption) {
    control->setAccessibleName(SpokenName(caption));
}

void NameByLabel(QLineEdit* box, QLabel* label) {
    NameAfter(box, label->text());
    label->setBuddy(box);
}

void DescribeBy(QWidget* control, const QLabel* groupLabel) {
    control->setAccessibleDescription(SpokenName(groupLabel->text()));
}

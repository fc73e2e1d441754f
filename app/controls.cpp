#include "app/controls.h"

#include "app/entry_box.h"
#include "app/look.h"
#include "app/result_box_fit.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class Control>
Control* Placed(Control* control, const QString& name, const Place& place) {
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

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const Place& place,
                 const QFont& font, const QColor& textColour, const Background& background) {
    auto* label = Placed(new QLabel(caption, parent), name, place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | VerticalPlace(label));
    Colour(label, QPalette::WindowText, textColour);
    SetBackground(label, background);
    return label;
}

QLineEdit* AddTextBox(QWidget* parent, const QString& name, const Place& place,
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

QLineEdit* AddResultBox(QWidget* parent, const QString& name, const Place& place) {
    auto* box = AddTextBox(parent, name, place, TextBoxBorder::None);
    box->setReadOnly(true);
    box->setTextMargins(0, 0, 0, 0);
    KeepWholeTextInView(box);
    return box;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption,
                       const Place& place) {
    auto* button = Placed(new QPushButton(caption, parent), name, place);
    button->setFont(Look::ButtonFont());
    button->setAutoDefault(false);
    button->setDefault(false);
    NameAfter(button, caption);
    return button;
}

QRadioButton* AddOption(QWidget* parent, const QString& name, const QString& caption,
                        const Place& place, const Background& background) {
    auto* option = Placed(new QRadioButton(caption, parent), name, place);
    option->setFont(Look::StandardFont());
    SetBackground(option, background);
    NameAfter(option, caption);
    return option;
}

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption,
                    const Place& place, const QFont& font, const QColor& background,
                    const QColor& textColour) {
    auto* frame = Placed(new QGroupBox(caption, parent), name, place);
    frame->setFont(font);
    frame->setFocusPolicy(Qt::NoFocus);
    Colour(frame, QPalette::WindowText, textColour);
    SetBackground(frame, background);
    return frame;
}

Shape* AddShape(QWidget* parent, const QString& name, const Place& place,
                const std::optional<QColor>& fill) {
    auto* shape = new Shape(parent, fill.value_or(Look::SystemWindowColour()),
                            Look::SystemWindowTextColour());
    return Placed(shape, name, place);
}

void SetLeft(QWidget* control, int left) {
    control->move(Twips(left), control->y());
}

QString ArrayName(const QString& arrayName, int index) {
    return QStringLiteral("%1(%2)").arg(arrayName).arg(index);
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

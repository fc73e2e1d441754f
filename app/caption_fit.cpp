#include "app/caption_fit.h"

#include "app/result_box_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A caption as drawn: an "&" marks the next character as the access key and is not shown.
QString Drawn(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

QString WithoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

int Advance(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// A first letter that reaches left of where it is set (the serif of a "T") would lose that
// sliver at the label's edge: such a text is set in by as much. Otherwise the label's own.
// The indent the window gave the label, learnt before the first fit changes it.
int OwnIndent(const QLabel* label) {
    const QVariant own = label->property("ownIndent");
    return own.isValid() ? own.toInt() : label->indent();
}

int IndentFor(const QLabel* label, const QFont& font) {
    const QString text = label->text();
    const int own = OwnIndent(label);
    const double overhang =
        text.isEmpty() ? 0.0 : -QFontMetricsF(font).tightBoundingRect(text).left();
    if (overhang <= 0.0)
        return own;
    return std::max(own, 0) + static_cast<int>(std::ceil(overhang));
}

// Where a label lays out its text: its contents less the indent on the side it aligns to, its
// own or the one IndentFor gives.
QRect TextArea(const QLabel* label, const QFont& font, bool ownIndent) {
    const int own = ownIndent ? OwnIndent(label) : IndentFor(label, font);
    const int indent = own >= 0                  ? own
                       : label->frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2
                                                 : 0;
    const Qt::Alignment align = label->alignment();
    const auto on = [&](Qt::AlignmentFlag side) { return align.testFlag(side) ? indent : 0; };
    // The label's whole rectangle: the margins a fit sets are its own outcome.
    return label->rect().adjusted(on(Qt::AlignLeft), on(Qt::AlignTop), -on(Qt::AlignRight),
                                  -on(Qt::AlignBottom));
}

// The part of the label no control in front of it covers: a result box stands over the end of
// its label, and the label's text must end before the box begins.
QRect Uncovered(const QLabel* label) {
    QRect room = label->rect();
    const QWidget* surface = label->parentWidget();
    bool inFront = false;
    for (const QObject* child : surface->children()) {
        if (child == label) {
            inFront = true;
            continue;
        }
        const auto* front = qobject_cast<const QWidget*>(child);
        if (!inFront || front == nullptr || !front->isVisibleTo(surface))
            continue;
        const QRect place = front->geometry().translated(-label->pos());
        // A control that reaches over no more than a sliver at the label's foot covers no text.
        if (place.intersected(room).height() < 3)
            continue;
        if (place.left() > room.left())
            room.setRight(place.left() - 1); // a box after the label's text, on its line
        else if (place.top() > room.top())
            room.setBottom(place.top() - 1); // a box under the label's first line
    }
    return room;
}

// The text as the label lays it out, wrapped at its width unless set not to, must lie within
// the label and before any control in front of it: the wrapped lines, or the letters of a
// single line.
bool LabelFits(const QLabel* label, const QFont& font, bool ownIndent) {
    const QString text = WithoutTrailingBlanks(label->text());
    if (text.isEmpty())
        return true;
    const QFontMetricsF metrics(font);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect room = Uncovered(label);
    // Laid out as the label is, over its whole width; or as a fit sets it, within the room.
    const QRect whole = TextArea(label, font, ownIndent);
    const QRect area = ownIndent ? whole : whole.intersected(room);
    const QRectF laidOut = metrics.boundingRect(area, flags, text);
    const bool oneLine = laidOut.height() < metrics.height() + metrics.lineSpacing() / 2;
    const QRectF letters = oneLine ? metrics.tightBoundingRect(text).translated(
                                         laidOut.left(), laidOut.top() + metrics.ascent())
                                   : laidOut;
    return QRectF(room).contains(letters);
}

bool ButtonFits(const QAbstractButton* button, const QFont& font) {
    QStyleOptionButton style;
    style.initFrom(button);
    style.fontMetrics = QFontMetrics(font);
    style.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &style, button);
    return Advance(font, Drawn(button->text())) <= room.width();
}

bool FrameFits(const QGroupBox* frame, const QFont& font) {
    QStyleOptionGroupBox style;
    style.initFrom(frame);
    style.fontMetrics = QFontMetrics(font);
    style.text = frame->title();
    style.lineWidth = 1;
    style.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    style.textAlignment = frame->alignment();
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &style,
                                                       QStyle::SC_GroupBoxLabel, frame);
    return title.right() < frame->width() - 1;
}

// Whether the caption fits in the font given, laid out as the control is (own) or, for a label,
// set in past the overhang of its first letter.
using Fits = std::function<bool(const QFont&, bool own)>;

class CaptionFit : public QObject {
public:
    CaptionFit(QWidget* control, Fits fits)
        : QObject(control), control_(control), fits_(std::move(fits)) {
        control->installEventFilter(this);
    }

    void fit() {
        // A font set by the window since the last fit is the control's own from now on.
        const bool newFont = !fitted_ || control_->font() != fitted_font_;
        const QString text = Caption();
        if (!newFont && text == fitted_text_ && control_->size() == fitted_size_)
            return;
        if (newFont)
            design_ = control_->font();
        fitted_text_ = text;
        fitted_size_ = control_->size();
        if (newFont || !designSize_.isValid())
            designSize_ = control_->size();
        growOption();
        QFont chosen = design_;
        const bool asLaidOut = fits_(design_, true);
        if (!asLaidOut) {
            std::vector<QFont> fonts = NarrowerFonts(design_);
            fonts.insert(fonts.begin(), design_);
            const auto fitting = std::find_if(fonts.begin(), fonts.end(),
                                              [this](const QFont& f) { return fits_(f, false); });
            chosen = fitting != fonts.end() ? *fitting : fonts.back();
        }
        fitted_ = true;
        fitted_font_ = chosen;
        if (control_->font() != chosen) {
            KeepChildrenFonts();
            control_->setFont(chosen);
        }
        if (auto* label = qobject_cast<QLabel*>(control_)) {
            if (!label->property("ownIndent").isValid() || newFont)
                label->setProperty("ownIndent", label->indent());
            label->setIndent(asLaidOut ? OwnIndent(label) : IndentFor(label, chosen));
            // A text set anew wraps before the controls in front of the label, not under them.
            const QRect room = asLaidOut ? label->rect() : Uncovered(label);
            label->setContentsMargins(0, 0, label->width() - 1 - room.right(),
                                      label->height() - 1 - room.bottom());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Paint)
            fit();
        return false;
    }

private:
    // An option too long for its place first takes the free room to its right on its container
    // (up to the next control beside it, or the container's edge), as wide as its text needs.
    void growOption() {
        auto* option = qobject_cast<QAbstractButton*>(control_);
        if (option == nullptr || qobject_cast<QPushButton*>(control_) != nullptr)
            return;
        if (control_->size() != designSize_)
            control_->resize(designSize_);
        if (fits_(design_, true))
            return;
        const QRect place = control_->geometry();
        int limit = control_->parentWidget()->width() - 2;
        for (const QWidget* other :
             control_->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect there = other->geometry();
            if (other == control_ || !other->isVisibleTo(control_->parentWidget()) ||
                there.left() <= place.right() || there.bottom() < place.top() ||
                there.top() > place.bottom())
                continue;
            limit = std::min(limit, there.left() - 1);
        }
        const int needed = Advance(design_, Drawn(option->text())) + 2;
        for (int width = place.width() + 1; width <= limit - place.left(); ++width) {
            control_->resize(width, place.height());
            if (fits_(design_, true) || width >= place.width() + needed)
                break;
        }
        fitted_size_ = control_->size();
    }

    QString Caption() const {
        if (const auto* label = qobject_cast<const QLabel*>(control_))
            return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control_))
            return button->text();
        if (const auto* frame = qobject_cast<const QGroupBox*>(control_))
            return frame->title();
        return {};
    }

    // A frame's font would pass to the options inside it: they keep their own.
    void KeepChildrenFonts() const {
        for (QWidget* child : control_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_SetFont))
                child->setFont(child->font());
    }

    QWidget* control_;
    Fits fits_;
    bool fitted_ = false;
    QFont design_;
    QFont fitted_font_;
    QString fitted_text_;
    QSize fitted_size_;
    QSize designSize_;
};

} // namespace

void KeepCaptionWhole(QLabel* label) {
    new CaptionFit(label,
                   [label](const QFont& font, bool own) { return LabelFits(label, font, own); });
}

void KeepCaptionWhole(QAbstractButton* button) {
    new CaptionFit(button, [button](const QFont& font, bool) { return ButtonFits(button, font); });
}

void KeepCaptionWhole(QGroupBox* frame) {
    new CaptionFit(frame, [frame](const QFont& font, bool) { return FrameFits(frame, font); });
}

void FitCaptions(const QWidget* window) {
    for (const QWidget* control : window->findChildren<QWidget*>())
        for (QObject* child : control->children())
            if (auto* fit = dynamic_cast<CaptionFit*>(child))
                fit->fit();
}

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
#include <optional>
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

// How far a label's text, set on one line, overruns the room a fit gives it; 0 where the room
// has more than one line, as a wrapped text may then fit in a way no single width tells.
double LabelOverflow(const QLabel* label, const QFont& font) {
    const QString text = WithoutTrailingBlanks(label->text());
    if (text.isEmpty())
        return 0.0;
    const QFontMetricsF metrics(font);
    const QRect room = Uncovered(label);
    if (label->wordWrap() && room.height() >= metrics.height() + metrics.lineSpacing() / 2)
        return 0.0;
    const QRect area = TextArea(label, font, true).intersected(room);
    const QRectF letters = metrics.tightBoundingRect(text);
    const double overhang = std::max(0.0, -letters.left());
    const double needed =
        std::max(metrics.horizontalAdvance(text) + overhang, letters.width() + overhang);
    return area.width() > 0 ? needed / area.width() : 0.0;
}

// Where a button, option or check box sets its caption.
QRect ButtonRoom(const QAbstractButton* button, const QFont& font) {
    QStyleOptionButton style;
    style.initFrom(button);
    style.fontMetrics = QFontMetrics(font);
    style.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(contents, &style, button);
}

bool ButtonFits(const QAbstractButton* button, const QFont& font) {
    return Advance(font, Drawn(button->text())) <= ButtonRoom(button, font).width();
}

double ButtonOverflow(const QAbstractButton* button, const QFont& font) {
    const int room = ButtonRoom(button, font).width();
    return room > 0 ? QFontMetricsF(font).horizontalAdvance(Drawn(button->text())) / room : 0.0;
}

QRect FrameTitle(const QGroupBox* frame, const QFont& font) {
    QStyleOptionGroupBox style;
    style.initFrom(frame);
    style.fontMetrics = QFontMetrics(font);
    style.text = frame->title();
    style.lineWidth = 1;
    style.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    style.textAlignment = frame->alignment();
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &style, QStyle::SC_GroupBoxLabel,
                                          frame);
}

bool FrameFits(const QGroupBox* frame, const QFont& font) {
    return FrameTitle(frame, font).right() < frame->width() - 1;
}

double FrameOverflow(const QGroupBox* frame, const QFont& font) {
    const QRect title = FrameTitle(frame, font);
    const int room = frame->width() - 1 - title.left();
    return room > 0 ? static_cast<double>(title.width()) / room : 0.0;
}

// Whether the caption fits in the font given, laid out as the control is (own) or, for a label,
// set in past the overhang of its first letter; and how far it overruns its room when set in
// (0 where no one width tells).
struct Fits {
    std::function<bool(const QFont&, bool own)> fits;
    std::function<double(const QFont&)> overflow;
};

// A place widened to the width given within the span from left to right, keeping where its text
// is anchored as far as the span allows: its left edge for a text set left, its right edge for
// one set right, its middle for a centred one.
QRect Widened(const QRect& place, int width, int left, int right, Qt::Alignment align) {
    const int extra = width - place.width();
    int toLeft = 0;
    if (align.testFlag(Qt::AlignHCenter))
        toLeft = extra / 2;
    else if (align.testFlag(Qt::AlignRight))
        toLeft = extra;
    toLeft = std::clamp(toLeft, extra - (right - place.right()), place.left() - left);
    return {place.left() - toLeft, place.top(), width, place.height()};
}

// The first width from `predicted` up to `most` at which the caption fits, as fitting grows
// easier with width: the prediction is tried first, and a binary search mends a wrong one. None
// where even `most` is too narrow.
std::optional<int> FirstFittingWidth(int predicted, int most,
                                     const std::function<bool(int width)>& fitsAt) {
    if (fitsAt(predicted))
        return predicted;
    if (predicted >= most || !fitsAt(most))
        return std::nullopt;
    int narrow = predicted; // too narrow
    int wide = most;        // wide enough
    while (wide - narrow > 1) {
        const int middle = narrow + (wide - narrow) / 2;
        (fitsAt(middle) ? wide : narrow) = middle;
    }
    return wide;
}

class CaptionFit : public QObject {
public:
    CaptionFit(QWidget* control, Fits fits)
        : QObject(control), control_(control), fits_(std::move(fits)) {
        control->installEventFilter(this);
        // The surface behind the control is drawn first: a fit made then, before the control is
        // drawn, draws an option that takes more room whole at once, not cut at its old edge.
        if (QWidget* surface = control->parentWidget())
            surface->installEventFilter(this);
    }

    void fit() {
        // A font set by the window since the last fit is the control's own from now on.
        const bool newFont = !fitted_ || control_->font() != fitted_font_;
        const QString text = Caption();
        if (!newFont && text == fitted_text_ && control_->geometry() == fitted_geometry_)
            return;
        if (newFont)
            design_ = control_->font();
        fitted_text_ = text;
        // A place the window gave the control since the last fit is its own from now on.
        if (control_->geometry() != fitted_geometry_)
            designGeometry_ = control_->geometry();
        const bool asLaidOut = growIntoFreeRoom();
        fitted_geometry_ = control_->geometry();
        QFont chosen = design_;
        if (!asLaidOut)
            chosen = FirstFittingFont(design_, fits_.overflow(design_),
                                      [this](const QFont& f) { return fits_.fits(f, false); });
        fitted_ = true;
        fitted_font_ = chosen;
        if (control_->font() != chosen) {
            KeepChildrenFonts();
            control_->setFont(chosen);
        }
        if (auto* label = qobject_cast<QLabel*>(control_)) {
            if (!label->property("ownIndent").isValid() || newFont)
                label->setProperty("ownIndent", label->indent());
            // Set only where it changes: a label set anew is laid out and drawn again.
            const int indent = asLaidOut ? OwnIndent(label) : IndentFor(label, chosen);
            if (label->indent() != indent)
                label->setIndent(indent);
            // A text set anew wraps before the controls in front of the label, not under them.
            const QRect room = asLaidOut ? label->rect() : Uncovered(label);
            const QMargins margins(0, 0, label->width() - 1 - room.right(),
                                   label->height() - 1 - room.bottom());
            if (label->contentsMargins() != margins)
                label->setContentsMargins(margins);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == control_ || (watched == control_->parentWidget() && !control_->isHidden()))
            fit();
        return false;
    }

private:
    // A caption too long for its place first takes free room on its container, as wide as its
    // text needs: an option to its right, as far as the room allows; a label, where that makes
    // it fit, away from where its text is anchored, and a heading (a label alone on its line)
    // on its other side as well where it must. A label keeps its place where another control
    // stands over it, and a caption beside others keeps its anchor, so columns stay aligned.
    // Whether the caption then fits as the control lays it out.
    bool growIntoFreeRoom() {
        if (control_->geometry() != designGeometry_)
            control_->setGeometry(designGeometry_);
        if (fits_.fits(design_, true))
            return true;
        if (qobject_cast<QPushButton*>(control_) != nullptr)
            return false; // a command button keeps its size
        if (auto* option = qobject_cast<QAbstractButton*>(control_))
            return growOption(option);
        if (qobject_cast<QLabel*>(control_) != nullptr)
            return growLabel();
        return false;
    }

    // The span of x its container leaves the control on its line: up to the controls beside it,
    // a pixel clear of them, and two pixels in from the container's edges; whether the control
    // is alone on its line, and whether another control stands over it.
    struct Span {
        int left;
        int right;
        bool alone = true;
        bool covered = false;
    };
    Span FreeSpan() const {
        const QWidget* surface = control_->parentWidget();
        const QRect place = control_->geometry();
        Span span{2, surface->width() - 3};
        for (const QWidget* other : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect there = other->geometry();
            if (other == control_ || !other->isVisibleTo(surface) || there.bottom() < place.top() ||
                there.top() > place.bottom())
                continue;
            span.alone = false;
            if (there.left() > place.right())
                span.right = std::min(span.right, there.left() - 2);
            else if (there.right() < place.left())
                span.left = std::max(span.left, there.right() + 2);
            else
                span.covered = true;
        }
        span.left = std::min(span.left, place.left());
        span.right = std::max(span.right, place.right());
        return span;
    }

    bool growOption(QAbstractButton* option) {
        const QRect place = control_->geometry();
        const int widest = FreeSpan().right + 1 - place.left();
        const int advance = Advance(design_, Drawn(option->text()));
        const int narrowest = place.width() + 1;
        const int most = std::max(std::min(widest, place.width() + advance + 2), narrowest);
        const auto widen = [&](int width) {
            control_->resize(width, place.height());
            return fits_.fits(design_, true);
        };
        // The caption's room grows with the option's width, pixel for pixel: the width it
        // needs is reckoned, and checked by the pixel less; the search is only the fallback.
        int reckoned = std::clamp(place.width() + advance - ButtonRoom(option, design_).width(),
                                  narrowest, most);
        if (reckoned > narrowest && widen(reckoned - 1))
            reckoned = narrowest;
        const std::optional<int> width = FirstFittingWidth(reckoned, most, widen);
        control_->resize(width.value_or(most), place.height());
        return width.has_value();
    }

    // A label is widened by the overrun its own font predicts, on the side away from where its
    // text is anchored (to the right of a text set left, evenly about a centred one); a wrong
    // prediction is mended by a search up to the whole free room. Where even that is not room
    // enough (or the text is too tall for the label), it keeps its place and is condensed.
    bool growLabel() {
        const QRect place = control_->geometry();
        const Span span = FreeSpan();
        if (span.covered)
            return false;
        const Qt::Alignment align = static_cast<const QLabel*>(control_)->alignment();
        int left = span.left;
        int right = span.right;
        // A caption beside others keeps where its text is anchored: its left edge, its right
        // edge, or its middle.
        if (!span.alone) {
            if (align.testFlag(Qt::AlignHCenter)) {
                const int each = std::min(place.left() - left, right - place.right());
                left = place.left() - each;
                right = place.right() + each;
            } else if (align.testFlag(Qt::AlignRight)) {
                right = place.right();
            } else {
                left = place.left();
            }
        }
        const int most = right - left + 1;
        if (most <= place.width())
            return false;
        const double overflow = fits_.overflow(design_);
        if (overflow <= 1.0)
            return false;
        const auto widen = [&](int width) {
            control_->setGeometry(Widened(place, width, left, right, align));
            return fits_.fits(design_, true);
        };
        const int predicted = std::clamp(static_cast<int>(std::ceil(place.width() * overflow)),
                                         place.width() + 1, most);
        const std::optional<int> width = FirstFittingWidth(predicted, most, widen);
        control_->setGeometry(width ? Widened(place, *width, left, right, align) : place);
        return width.has_value();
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
    QRect designGeometry_;
    QRect fitted_geometry_;
};

} // namespace

void KeepCaptionWhole(QLabel* label) {
    new CaptionFit(label,
                   {[label](const QFont& font, bool own) { return LabelFits(label, font, own); },
                    [label](const QFont& font) { return LabelOverflow(label, font); }});
}

void KeepCaptionWhole(QAbstractButton* button) {
    new CaptionFit(button, {[button](const QFont& font, bool) { return ButtonFits(button, font); },
                            [button](const QFont& font) { return ButtonOverflow(button, font); }});
}

void KeepCaptionWhole(QGroupBox* frame) {
    new CaptionFit(frame, {[frame](const QFont& font, bool) { return FrameFits(frame, font); },
                           [frame](const QFont& font) { return FrameOverflow(frame, font); }});
}

void FitCaptions(const QWidget* window) {
    for (const QWidget* control : window->findChildren<QWidget*>())
        for (QObject* child : control->children())
            if (auto* fit = dynamic_cast<CaptionFit*>(child))
                fit->fit();
}

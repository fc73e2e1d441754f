#include "app/result_box_fit.h"

#include "app/twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A line edit keeps two pixels of its own on either side of its text and needs one more for
// the cursor before it stops scrolling.
constexpr int kOwnMargin = 2;
constexpr int kCursorWidth = 1;
// Room kept between a widened box or panel and the next control or the window's edge, and
// between a widened box and the right-hand edge of its panel.
const int kClearance = Twips(60);

// The room a box keeps beside its text.
int OwnRoom(const QLineEdit* box) {
    const QMargins margins = box->textMargins() + box->contentsMargins();
    return kCursorWidth + 2 * kOwnMargin + margins.left() + margins.right();
}

int WidthNeeded(const QLineEdit* box, const QFont& font) {
    const double text = QFontMetricsF(font).horizontalAdvance(box->text());
    return static_cast<int>(std::ceil(text)) + OwnRoom(box);
}

// A font's width in percent of its face's own.
int StretchOf(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
}

bool SameRow(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

class ResultBoxFit : public QObject {
public:
    ResultBoxFit(QLineEdit* box, QWidget* panel) : QObject(box), box_(box), panel_(panel) {
        connect(box, &QLineEdit::textChanged, this, &ResultBoxFit::fit);
        // Setting a text puts the cursor after it; a box that shows its result, rather than
        // one the user is reading through, keeps its first character in view.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] {
            if (!box_->hasFocus())
                box_->setCursorPosition(0);
        });
    }

private:
    void fit();
    void learnDesign();
    void restoreDesign();
    void widen(int width);
    int widestWidth() const;

    QLineEdit* box_;
    bool learnt_ = false;
    QRect designBox_;
    QFont designFont_;
    QPointer<QWidget> panel_;
    QRect designPanel_;
};

void ResultBoxFit::learnDesign() {
    // Learnt at the first text, when the window has laid out and styled every control.
    learnt_ = true;
    designBox_ = box_->geometry();
    designFont_ = box_->font();
    if (panel_)
        designPanel_ = panel_->geometry();
}

void ResultBoxFit::restoreDesign() {
    box_->setGeometry(designBox_);
    box_->setFont(designFont_);
    if (panel_)
        panel_->setGeometry(designPanel_);
}

int ResultBoxFit::widestWidth() const {
    // The box, and its panel, may reach to the nearest control on their right that they do
    // not already lie over or behind, or to the window's edge.
    const QWidget* area = box_->parentWidget();
    const QRect line = panel_ ? designPanel_.united(designBox_) : designBox_;
    int limit = area->width();
    for (const QObject* child : area->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (other == nullptr || other == box_ || other == panel_)
            continue;
        const QRect place = other->geometry();
        if (place.intersects(designBox_) || !SameRow(place, line) ||
            place.right() <= designBox_.right())
            continue;
        limit = std::min(limit, std::max(place.left(), designBox_.right() + 1));
    }
    const int panelRoom = panel_ ? kClearance : 0;
    const int right = limit - kClearance - panelRoom;
    return std::max(designBox_.width(), right - designBox_.left());
}

void ResultBoxFit::widen(int width) {
    box_->resize(width, designBox_.height());
    if (!panel_)
        return;
    const int panelRight = std::max(designPanel_.right(), box_->geometry().right() + kClearance);
    panel_->resize(panelRight - designPanel_.left() + 1, designPanel_.height());
}

void ResultBoxFit::fit() {
    if (!learnt_)
        learnDesign();
    restoreDesign();
    const int needed = WidthNeeded(box_, designFont_);
    if (needed > designBox_.width()) {
        const int widest = widestWidth();
        widen(std::min(needed, widest));
        if (needed > widest) {
            const double text = QFontMetricsF(designFont_).horizontalAdvance(box_->text());
            const int room = widest - OwnRoom(box_);
            const double overflow = room > 0 ? text / room : 0.0;
            box_->setFont(FirstFittingFont(designFont_, overflow, [&](const QFont& f) {
                return WidthNeeded(box_, f) <= widest;
            }));
        }
    }
    box_->setCursorPosition(0);
}

} // namespace

void KeepWholeTextInView(QLineEdit* box, QWidget* panel) {
    new ResultBoxFit(box, panel);
}

std::vector<QFont> NarrowerFonts(const QFont& design) {
    constexpr int kStretchStep = 5;
    constexpr double kPointStep = 0.25;
    std::vector<QFont> fonts;
    const int from = StretchOf(design);
    for (int stretch = from - kStretchStep; stretch >= kNarrowestResultStretch;
         stretch -= kStretchStep) {
        QFont font = design;
        font.setStretch(stretch);
        fonts.push_back(font);
    }
    const int steps =
        static_cast<int>((design.pointSizeF() - kSmallestResultPointSize) / kPointStep);
    for (int step = 1; step <= steps; ++step) {
        QFont font = design;
        font.setStretch(std::min(from, kNarrowestResultStretch));
        font.setPointSizeF(design.pointSizeF() - step * kPointStep);
        fonts.push_back(font);
    }
    return fonts;
}

QFont FirstFittingFont(const QFont& design, double overflow,
                       const std::function<bool(const QFont&)>& fits) {
    std::vector<QFont> ladder = NarrowerFonts(design);
    ladder.insert(ladder.begin(), design);
    const std::size_t last = ladder.size() - 1;
    std::vector<std::optional<bool>> known(ladder.size());
    const auto fitsAt = [&](std::size_t step) {
        if (!known[step])
            known[step] = fits(ladder[step]);
        return *known[step];
    };
    // The first that fits from `from` on, as fitting grows easier down the ladder.
    const auto firstFitting = [&](std::size_t from) {
        std::size_t to = last;
        while (from < to) {
            const std::size_t middle = from + (to - from) / 2;
            if (fitsAt(middle))
                to = middle;
            else
                from = middle + 1;
        }
        return from;
    };
    if (overflow <= 0.0 || design.pointSizeF() <= 0.0)
        return ladder[firstFitting(0)];

    // Point sizes are drawn at whole pixels: two sizes that round alike measure alike.
    const double pixelsPerPoint = QFontInfo(design).pixelSize() / design.pointSizeF();
    const auto pixels = [&](const QFont& font) {
        return std::max(1.0, std::round(font.pointSizeF() * pixelsPerPoint));
    };
    const auto predicted = [&](std::size_t step) {
        const QFont& font = ladder[step];
        return overflow * (static_cast<double>(StretchOf(font)) / StretchOf(design)) *
               (pixels(font) / pixels(design));
    };
    // Advances follow the prediction to within a fraction of a percent; a font predicted to
    // miss by less than this may still fit, and is tried.
    constexpr double kClose = 1.03;
    std::size_t step = 0;
    while (step < last && predicted(step) > 1.0)
        ++step;
    if (!fitsAt(step))
        return ladder[step == last ? last : firstFitting(step + 1)];
    while (step > 0 && predicted(step - 1) <= kClose && fitsAt(step - 1))
        --step;
    return ladder[step];
}

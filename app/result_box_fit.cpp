#include "app/result_box_fit.h"

#include "app/twips.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A line edit keeps two pixels of its own on either side of its text and needs one more for
// the cursor before it stops scrolling.
constexpr int kOwnMargin = 2;
constexpr int kCursorWidth = 1;
// Room kept between a widened box or panel and the next control or the window's edge, and
// between a widened box and the right-hand edge of its panel.
const int kClearance = Twips(60);

int WidthNeeded(const QLineEdit* box, const QFont& font) {
    const QMargins margins = box->textMargins() + box->contentsMargins();
    const double text = QFontMetricsF(font).horizontalAdvance(box->text());
    return static_cast<int>(std::ceil(text)) + kCursorWidth + 2 * kOwnMargin + margins.left() +
           margins.right();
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
            const std::vector<QFont> fonts = NarrowerFonts(designFont_);
            const auto fitting = std::find_if(fonts.begin(), fonts.end(), [&](const QFont& f) {
                return WidthNeeded(box_, f) <= widest;
            });
            if (fitting != fonts.end())
                box_->setFont(*fitting);
            else if (!fonts.empty())
                box_->setFont(fonts.back());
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
    const int from = design.stretch() == QFont::AnyStretch ? 100 : design.stretch();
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

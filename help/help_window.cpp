#include "help/help_window.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/window_model.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kCancelWidth = 1215;
constexpr int kCancelHeight = 495;

// The page's lines below its heading, in the interface's language.
QStringList BodyLines(const HelpPage& page) {
    return HelpWindow::tr(page.text).split(u'\n');
}

// The page as laid out, grown where its text needs more room than the layout gives it, as a
// translated page may: wider for its widest line, taller so that its last line stays above the
// band; the band and the Cancel button move with the edge below them. A page that fits keeps its
// layout to the twip.
HelpPage WithRoomForText(HelpPage page) {
    const QFontMetrics metrics(QApplication::font());
    const int lineHeight = metrics.lineSpacing();
    int widest = (page.headingColumn - 1) * metrics.averageCharWidth() +
                 metrics.horizontalAdvance(HelpWindow::tr(page.heading));
    int lastLineBottom = 2 * lineHeight + metrics.height(); // the heading, after an empty line
    const QStringList body = BodyLines(page);
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QString& text = body[i];
        if (text.trimmed().isEmpty())
            continue;
        widest = std::max(
            widest, metrics.horizontalAdvance(text.trimmed()) +
                        metrics.horizontalAdvance(text.left(text.indexOf(text.trimmed().front()))));
        lastLineBottom = static_cast<int>(3 + i) * lineHeight + metrics.height();
    }
    const int extraWidth = std::max(0, widest + lineHeight - Twips(page.clientWidth));
    const int extraHeight = std::max(0, lastLineBottom - Twips(page.band.top));
    const int wider = extraWidth * kTwipsPerPixel;
    const int taller = extraHeight * kTwipsPerPixel;
    page.clientWidth += wider;
    page.clientHeight += taller;
    page.band.width += wider;
    page.band.top += taller;
    page.cancel += QPoint(wider / 2, taller);
    return page;
}

FormLook HelpLook(const HelpPage& page) {
    return {.name = page.name,
            .caption = HelpWindow::tr(page.caption),
            .clientWidth = page.clientWidth,
            .clientHeight = page.clientHeight,
            .background = Look::kWhite,
            .border = FormLook::Border::Resizable,
            .placement = FormLook::Placement::OverWindowAskedFrom,
            .clientTopLeft = {}};
}

// The heading and the paragraphs as plain lines, without the blanks the layout prints.
QString PageText(const HelpPage& page) {
    QStringList lines{HelpWindow::tr(page.heading)};
    for (const QString& text : BodyLines(page))
        lines << text.trimmed();
    return lines.join(u'\n');
}

} // namespace

HelpWindow::HelpWindow(WindowModel& model, const HelpPage& page)
    : Form(model, HelpLook(WithRoomForText(page))), page_(WithRoomForText(page)), printer_(font()) {
    // The band first, so that the button stands in front of it.
    band_ = AddShape(client(), page.bandName, page.band, Look::kBlue);
    cmdCancel = AddButton(client(), "cmdCancel", tr("&Cancel"),
                          {page.cancel.x(), page.cancel.y(), kCancelWidth, kCancelHeight});
    connect(cmdCancel, &QPushButton::clicked, this, &HelpWindow::cmdCancel_Click);
    setFocusOrder({cmdCancel});
    setWayOut(cmdCancel);
}

void HelpWindow::Form_Activate() {
    printer_.printEmptyLine();
    printer_.printHeading(page_.headingColumn, tr(page_.heading));
    printer_.printEmptyLine();
    for (const QString& text : BodyLines(page_)) {
        if (text.isEmpty())
            printer_.printEmptyLine();
        else
            printer_.printLine(text);
    }
    update();
    // The printed page is no control's text: a screen reader finds it as the window's
    // description.
    setAccessibleDescription(PageText(page_));
}

void HelpWindow::cmdCancel_Click() {
    printer_.clear();
    setAccessibleDescription({});
    update();
    model().hide(*this);
}

void HelpWindow::paintEvent(QPaintEvent*) {
    // The text lies on the window surface itself, behind the band and the button.
    QPainter painter(this);
    painter.translate(client()->pos());
    printer_.paint(painter, palette().color(QPalette::WindowText));
}

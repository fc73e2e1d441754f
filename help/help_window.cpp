#include "help/help_window.h"

#include "app/controls.h"
#include "app/look.h"
#include "app/window_model.h"

#include <QPainter>
#include <QPushButton>
#include <QStringList>

namespace {

constexpr int kCancelWidth = 1215;
constexpr int kCancelHeight = 495;

FormLook HelpLook(const HelpPage& page) {
    return {.name = page.name,
            .caption = page.caption,
            .clientWidth = page.clientWidth,
            .clientHeight = page.clientHeight,
            .background = Look::kWhite,
            .border = FormLook::Border::Resizable,
            .placement = FormLook::Placement::DesktopDefault,
            .clientTopLeft = {}};
}

// The heading and the paragraphs as plain lines, without the blanks the layout prints.
QString PageText(const HelpPage& page) {
    QStringList lines{page.heading};
    for (const QString& text : page.body)
        lines << text.trimmed();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

HelpWindow::HelpWindow(WindowModel& model, const HelpPage& page)
    : Form(model, HelpLook(page)), page_(page), printer_(font()) {
    // The band first, so that the button stands in front of it.
    band_ = AddShape(client(), page.bandName, page.band, Look::kBlue);
    cmdCancel = AddButton(client(), "cmdCancel", "&Cancel",
                          {page.cancel.x(), page.cancel.y(), kCancelWidth, kCancelHeight});
    connect(cmdCancel, &QPushButton::clicked, this, &HelpWindow::cmdCancel_Click);
    setFocusOrder({cmdCancel});
    setWayOut(cmdCancel);
}

void HelpWindow::Form_Activate() {
    printer_.printEmptyLine();
    printer_.printHeading(page_.headingColumn, page_.heading);
    printer_.printEmptyLine();
    for (const QString& text : page_.body) {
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

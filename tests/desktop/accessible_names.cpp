/*
 * Walks the controls of a window type by type and compares the name each exposes to a screen
 * reader with its visible caption, or with the caller's table for text boxes. The checks are Qt
 * Test macros, so the first that fails records the failure and returns, leaving later controls
 * unchecked.
 */
#include "tests/desktop/accessible_names.h"

#include "app/controls.h"
#include "app/form.h"
#include "tests/support/keyboard.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// A caption as shown: each "&" that marks an access key dropped, "&&" shown as "&".
QString Shown(const QString& caption) {
    QString shown = caption;
    // A match takes the "&" together with the character after it, so "&&" is one match: "Save &&
    // E&xit" becomes "Save & Exit".
    shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return shown;
}

} // namespace

void CheckAccessibleNames(Form& window, const BoxNames& boxNames) {
    QCOMPARE(AccessibleName(&window), window.windowTitle());
    QWidget* area = window.client();
    for (QLabel* label : area->findChildren<QLabel*>())
        QCOMPARE(AccessibleName(label), label->text());
    for (QGroupBox* frame : area->findChildren<QGroupBox*>())
        QCOMPARE(AccessibleName(frame), frame->title());
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(AccessibleName(button), Shown(button->text()));
    }
    const QList<QLineEdit*> boxes = area->findChildren<QLineEdit*>();
    // Equal counts catch a listed name that has no box, which the loop over the boxes would not
    // meet.
    QCOMPARE(boxes.size(), boxNames.size());
    for (QLineEdit* box : boxes) {
        QVERIFY2(boxNames.contains(box->objectName()), qPrintable(box->objectName()));
        QCOMPARE(AccessibleName(box), boxNames.value(box->objectName()));
        if (box->isReadOnly())
            QVERIFY2(box->focusPolicy() & Qt::TabFocus, qPrintable(box->objectName()));
    }
    // The shapes are drawing only: nothing to speak and nothing to focus.
    for (Shape* shape : area->findChildren<Shape*>())
        QCOMPARE(shape->focusPolicy(), Qt::NoFocus);
}

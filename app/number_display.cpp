/*
 * Carries numbers between the windows' text boxes and NumberRules, which works on standard
 * strings, and reports entries that cannot be used. Every refusal ends in the QString form of
 * RefuseEntry().
 */
#include "app/number_display.h"

#include "app/message.h"
#include "app/paste_texts.h"
#include "stats/number_rules.h"

#include <QCoreApplication>
#include <QLineEdit>

QString RoundedText(float x) {
    return QString::fromStdString(NumberRules::RoundedText(x));
}

QString NumberText(std::int16_t n) {
    return QString::fromStdString(NumberRules::NumberText(n));
}

QString NumberText(float x) {
    return QString::fromStdString(NumberRules::NumberText(x));
}

// True means the user has already been told, so the caller has only to stop. A fixed space is
// looked for first, so an entry with both faults gets the message about the space.
bool RefusedForComma(QLineEdit* box) {
    const std::string text = box->text().toStdString();
    if (const std::optional<char32_t> space = NumberRules::FixedSpaceIn(text)) {
        RefuseEntry(box, SpaceInNumberText(*space));
        return true;
    }
    if (NumberRules::EntryText(text))
        return false;
    RefuseEntry(box, NumberRules::ActiveCommaRule() == NumberRules::CommaRule::DecimalComma
                         ? EntryMessages::kMisplacedDecimalComma
                         : EntryMessages::kMisplacedComma);
    return true;
}

std::string EntryTextOf(const QLineEdit* box) {
    const std::string text = box->text().toStdString();
    // Text that EntryText() rejects is passed on as typed.
    return NumberRules::EntryText(text).value_or(text);
}

// Empty when the value is too large, with the message already shown.
std::optional<float> ReadLeadingValue(QLineEdit* box) {
    const std::optional<float> value = NumberRules::LeadingValue(EntryTextOf(box));
    if (!value)
        RefuseEntry(box, EntryMessages::kTooLarge);
    return value;
}

QString EntryMessageText(const char* message) {
    return QCoreApplication::translate(EntryMessages::kContext, message);
}

void RefuseEntry(QLineEdit* box, const char* message) {
    RefuseEntry(box, EntryMessageText(message));
}

void RefuseEntry(QLineEdit* box, const QString& message) {
    // Returns only when the box is closed, so the focus is set after the window beneath has been
    // activated again.
    ShowMessage(message);
    box->setFocus();
}

void RefuseEntry(QLineEdit* box, const std::string& message) {
    RefuseEntry(box, EntryMessageText(message.c_str()));
}

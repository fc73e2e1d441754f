#include "app/number_display.h"

#include "app/message.h"
#include "stats/number_rules.h"

#include <QLineEdit>

QString RoundedText(float x) {
    return QString::fromStdString(numrules::RoundedText(x));
}

QString NumberText(std::int16_t n) {
    return QString::fromStdString(numrules::NumberText(n));
}

QString NumberText(float x) {
    return QString::fromStdString(numrules::NumberText(x));
}

std::optional<float> ReadLeadingValue(QLineEdit* box) {
    const std::optional<float> value = numrules::LeadingValue(box->text().toStdString());
    if (!value)
        RefuseEntry(box, EntryMessages::kTooLarge);
    return value;
}

void RefuseEntry(QLineEdit* box, const char* message) {
    ShowMessage(QString::fromLatin1(message));
    box->setFocus();
}

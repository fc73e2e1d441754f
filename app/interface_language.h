#pragma once

#include <QString>
#include <QStringList>

// The language of the interface. The program's texts are written in English in the sources; a
// catalogue per language (compiled into the program under :/i18n) translates them. English needs
// a catalogue only for its plural forms ("1 value entered", "2 values entered").

// The catalogue for the desktop's languages, in the order it prefers them (QLocale's
// uiLanguages(), such as "de-DE" or "zh-Hans-CN"): the first language that has a catalogue among
// `available` ("de", "pt_BR", "zh_CN"), under its own territory or, failing that, under its
// language alone. Empty, for the program's own English texts, when English comes first, when
// none has a catalogue, or in the C locale (localeName "C"), whatever languages are listed.
QString ChosenCatalogue(const QString& localeName, const QStringList& uiLanguages,
                        const QStringList& available);

// The interface languages the program carries a catalogue for, English left out.
QStringList AvailableCatalogues();

// The English plural forms; installed for every run and test, beneath any other catalogue.
void InstallEnglishTexts();

// Installs the catalogue ChosenCatalogue() picks for the system's locale, with the toolkit's own
// texts (the standard context menu, the file dialog) in that language where Qt's catalogue for it
// is installed, and sets the comma rule of number reading to the catalogue's language
// (NumberRules::CommaRuleOf) and the typefaces to it (Look::SetInterfaceLanguage). Returns the
// catalogue's name, empty where the texts stay English.
QString InstallSystemLanguage();

#include "app/interface_language.h"

#include "app/look.h"

#include "stats/number_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("pellacor_");
const QString kEnglish = QStringLiteral("en");

// A language tag as "zh-Hans-CN", "de-DE" or "de": its language, and its territory when it has
// one (a script, four letters long, stands between them).
struct LanguageTag {
    QString language;
    QString territory;
};

LanguageTag Parsed(const QString& tag) {
    const QStringList parts = QString(tag).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    LanguageTag parsed;
    if (parts.isEmpty())
        return parsed;
    parsed.language = parts.front();
    if (parts.size() > 1 && parts.back().size() != 4)
        parsed.territory = parts.back();
    return parsed;
}

bool InstallFrom(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString ChosenCatalogue(const QString& localeName, const QStringList& uiLanguages,
                        const QStringList& available) {
    if (localeName == u"C" || localeName == u"POSIX")
        return {};
    for (const QString& tag : uiLanguages) {
        const LanguageTag parsed = Parsed(tag);
        if (parsed.language.isEmpty() || parsed.language == u"C")
            return {};
        if (parsed.language == kEnglish)
            return {};
        QString withTerritory = parsed.language + u'_' + parsed.territory;
        if (!parsed.territory.isEmpty() && available.contains(withTerritory))
            return withTerritory;
        if (available.contains(parsed.language))
            return parsed.language;
    }
    return {};
}

QStringList AvailableCatalogues() {
    // Matched by hand: a name filter would compile a regular expression at every start.
    const QString suffix = QStringLiteral(".qm");
    QStringList names;
    for (QDirIterator files(kCatalogueFolder, QDir::Files); files.hasNext();) {
        const QString file = files.nextFileInfo().fileName();
        if (!file.startsWith(kCataloguePrefix) || !file.endsWith(suffix))
            continue;
        const QString name = file.sliced(kCataloguePrefix.size()).chopped(suffix.size());
        if (name != kEnglish)
            names << name;
    }
    names.sort();
    return names;
}

void InstallEnglishTexts() {
    InstallFrom(kCataloguePrefix + kEnglish, kCatalogueFolder);
}

QString InstallSystemLanguage() {
    const QLocale system = QLocale::system();
    QString chosen = ChosenCatalogue(system.name(), system.uiLanguages(), AvailableCatalogues());
    const bool installed =
        !chosen.isEmpty() && InstallFrom(kCataloguePrefix + chosen, kCatalogueFolder);
    // Numbers are read as the interface's language writes them: a decimal comma in German,
    // for one, and in the program's English wherever no catalogue is installed.
    NumberRules::SetCommaRule(NumberRules::CommaRuleOf(installed ? chosen.toStdString() : ""));
    Look::SetInterfaceLanguage(installed ? chosen : QString());
    if (!installed)
        return {};
    // The toolkit's own catalogue, where it is installed; its texts stay English otherwise.
    InstallFrom(QStringLiteral("qtbase_") + chosen,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return chosen;
}

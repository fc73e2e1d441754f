/*
 * Checks how a catalogue is picked from a locale name and the desktop's ordered language list, and
 * which fonts go with the result. The choice is tested as a pure function of its three inputs, so
 * those rows depend neither on the desktop's settings nor on what the program carries. The font
 * test instead changes a language setting shared through Look, so it sets the language before
 * asking for fonts and clears it at the end.
 */
#include "app/interface_language.h"
#include "app/look.h"

#include <QFontInfo>
#include <QTest>

// Which catalogue the desktop's languages choose. The program carries these.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private slots:
    void chosenCatalogue_data();
    void chosenCatalogue();
    void everyLanguageIsCarried();
    void chineseIsSetInTheChineseFace_data();
    void chineseIsSetInTheChineseFace();
};

void TestInterfaceLanguage::chosenCatalogue_data() {
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char* name, const char* locale, const QStringList& languages,
                        const char* chosen) {
        QTest::newRow(name) << QString::fromUtf8(locale) << languages << QString::fromUtf8(chosen);
    };
    // What Qt lists for LANG=de_DE.UTF-8, and with LANGUAGE=de:en.
    row("German", "de_DE", {"de-DE", "de-Latn-DE", "de"}, "de");
    // The list decides, not the locale name: fr_FR has a catalogue of its own here, yet "de"
    // stands first in the list and is chosen.
    row("LANGUAGE first", "fr_FR", {"de", "de-Latn-DE", "de-DE", "en", "en-US"}, "de");
    row("territory without its own catalogue", "de_AT", {"de-Latn-AT", "de-AT"}, "de");
    row("Brazilian Portuguese", "pt_BR", {"pt-Latn-BR", "pt-BR", "pt"}, "pt_BR");
    // The bare "pt" must not be answered with pt_BR; an empty result means that no catalogue is
    // used.
    row("European Portuguese has none", "pt_PT", {"pt-Latn-PT", "pt-PT", "pt"}, "");
    row("Simplified Chinese", "zh_CN", {"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN");
    row("script before territory", "zh_CN", {"zh-Hans-CN"}, "zh_CN");
    row("Traditional Chinese has none", "zh_TW", {"zh-Hant-TW", "zh-TW"}, "");
    row("a language without one, then one with", "ja_JP", {"ja-JP", "ja", "es-ES"}, "es");
    // English needs no catalogue, so reaching it ends the search: "de-DE" further down is not
    // taken, whereas Japanese in the row above is passed over for Spanish.
    row("English before German", "en_GB", {"en-GB", "en", "de-DE"}, "");
    row("no catalogue at all", "ja_JP", {"ja-JP", "ja"}, "");
    // The C locale stays English whatever LANGUAGE lists, as gettext has it.
    row("C locale with LANGUAGE=de", "C", {"de", "de-DE"}, "");
    row("C locale", "C", {"C"}, "");
    row("nothing listed", "de_DE", {}, "");
}

void TestInterfaceLanguage::chosenCatalogue() {
    QFETCH(QString, localeName);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    const QStringList available = {"de", "es", "fr", "pt_BR", "zh_CN"};
    QCOMPARE(ChosenCatalogue(localeName, uiLanguages, available), chosen);
}

void TestInterfaceLanguage::everyLanguageIsCarried() {
    QCOMPARE(AvailableCatalogues(), (QStringList{"de", "es", "fr", "pt_BR", "zh_CN"}));
}

// In the Chinese interface every font is the Chinese face itself, letters and figures included;
// in the others it stands behind the Latin faces, for Chinese texts alone.
void TestInterfaceLanguage::chineseIsSetInTheChineseFace_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("chineseFirst");
    QTest::newRow("English") << QString() << false;
    QTest::newRow("German") << QStringLiteral("de") << false;
    QTest::newRow("Chinese") << QStringLiteral("zh_CN") << true;
}

void TestInterfaceLanguage::chineseIsSetInTheChineseFace() {
    QFETCH(QString, catalogue);
    QFETCH(bool, chineseFirst);
    const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
    Look::SetInterfaceLanguage(catalogue);
    for (const QFont& font : {Look::StandardFont(), Look::ButtonFont(),
                              Look::Font(Look::Face::BookmanOldStyle, 18, true)}) {
        // The face must be listed in every language, so that Chinese text still finds it behind a
        // Latin face.
        QVERIFY(font.families().contains(chinese));
        QCOMPARE(font.families().first() == chinese, chineseFirst);
        // families() is only what was asked for; QFontInfo tells which face the font system really
        // supplies.
        QCOMPARE(QFontInfo(font).family() == chinese, chineseFirst);
    }
    Look::SetInterfaceLanguage(QString());
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"

/*
 * Checks the rules by which text is taken as a number, read as a float and written back. A slot
 * ending in _data fills a table, and QtTest runs the slot of the same name once for each row,
 * which fetches its columns by name. The comma rule set in NumberRules and the C locale outlive a
 * single test, so the two tests that change them collect their results first, put the setting back
 * and only then compare. A failing QVERIFY or QCOMPARE returns from the slot at once, which later
 * lines use as a guard before they dereference an optional.
 */
#include "stats/number_rules.h"

#include <QtTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

using namespace NumberRules;

namespace {

// Owns nothing: the byte array has to outlive the view, which holds here because the tests pass
// locals fetched for the row. The size is handed over, so the end does not depend on a terminating
// zero.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The expected columns are QString, so results are converted to the same type for QCOMPARE to
// compare and print.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Only the two real overloads can be called; anything else must be converted by the caller.
template <typename T>
concept HasNumberText = requires(T v) {
    // The call is only checked for validity and not run. An ambiguous or deleted overload
    // therefore makes the concept false instead of stopping the build.
    NumberText(v);
};
static_assert(HasNumberText<std::int16_t> && HasNumberText<float>);
// Guards against silent narrowing: 40000 does not fit std::int16_t, and a double may lose digits
// as a float. If one of these types becomes callable, the build stops here.
static_assert(!HasNumberText<int> && !HasNumberText<double> && !HasNumberText<long>);

} // namespace

// QtTest finds the slots through the meta-object and ties a table to its test by name alone, so a
// test and its _data slot must be renamed together.
class TestNumberRules : public QObject {
    Q_OBJECT

private slots:
    void isNumberText_data();
    void isNumberText();
    void leadingValue_data();
    void leadingValue();
    void textToSingle_data();
    void textToSingle();
    void beyondSingleRange_data();
    void beyondSingleRange();
    void groupedTextBeyondRange();
    void withoutThousandsGroups_data();
    void withoutThousandsGroups();
    void decimalCommaEntry_data();
    void decimalCommaEntry();
    void commaRuleOfLanguage_data();
    void commaRuleOfLanguage();
    void shortestTextReadsBackExactly_data();
    void shortestTextReadsBackExactly();
    void roundedText_data();
    void roundedText();
    void figureText_data();
    void figureText();
    void singleFigureText_data();
    void singleFigureText();
    void numberTextSingle_data();
    void numberTextSingle();
    void numberTextInteger_data();
    void numberTextInteger();
    void independentOfLocale();
};

// A comma counts as a thousands mark only if one to three digits stand before the first comma and
// exactly three follow each one, all before the point. Refused rows leave the last column empty,
// as the test does not look at it.
void TestNumberRules::withoutThousandsGroups_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("ungrouped");

    QTest::newRow("no comma") << QByteArray(" 25.7 ") << true << QByteArray(" 25.7 ");
    // Text without a comma passes unchanged, number or not; turning away letters is left to
    // IsNumberText.
    QTest::newRow("not a number stays for the number test")
        << QByteArray("abc") << true << QByteArray("abc");
    QTest::newRow("one group") << QByteArray("1,024") << true << QByteArray("1024");
    QTest::newRow("groups and fraction") << QByteArray("12,345.6") << true << QByteArray("12345.6");
    // The leading blank and the sign stay in place, and the exponent letter ends the last group,
    // so only the commas go.
    QTest::newRow("signed, exponent")
        << QByteArray(" -1,234,567e2") << true << QByteArray(" -1234567e2");
    // Refused and not read as 257: a single digit after the comma cannot be a group of thousands.
    QTest::newRow("decimal comma") << QByteArray("25,7") << false << QByteArray();
    QTest::newRow("groups of one") << QByteArray("1,2,3") << false << QByteArray();
    QTest::newRow("leading comma") << QByteArray(",5") << false << QByteArray();
    QTest::newRow("double comma") << QByteArray("1,,024") << false << QByteArray();
    QTest::newRow("group of four") << QByteArray("1,0245") << false << QByteArray();
    // The group after the comma is right here; the four digits before it are what break the rule.
    QTest::newRow("first group of four") << QByteArray("1024,000") << false << QByteArray();
    QTest::newRow("trailing comma") << QByteArray("1,") << false << QByteArray();
    // The comma follows the point, where no grouping is allowed, so 1.000,5 does not turn into
    // 1.0005.
    QTest::newRow("comma in fraction") << QByteArray("1.000,5") << false << QByteArray();
    QTest::newRow("comma after blank") << QByteArray("1 ,024") << false << QByteArray();
}

void TestNumberRules::withoutThousandsGroups() {
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, ungrouped);
    const std::optional<std::string> result = WithoutThousandsGroups(View(text));
    QCOMPARE(result.has_value(), accepted);
    // The comparison above has already returned if the two flags differ, so an accepted row is
    // sure to hold a value to dereference.
    if (accepted)
        QCOMPARE(QByteArray::fromStdString(*result), ungrouped);
}

// Under the decimal-comma rule the entry text, then the value an entry window reads from it
// (the number test, then the leading value).
void TestNumberRules::decimalCommaEntry_data() {
    // The value of a refused row is a filler, since the test returns before it compares values.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("value");

    QTest::newRow("decimal comma") << QByteArray("25,7") << true << 25.7f;
    // Tells the two rules apart: the same text gives 1.024 here and 1024 where commas group
    // thousands.
    QTest::newRow("three decimals, not a group") << QByteArray("1,024") << true << 1.024f;
    QTest::newRow("point keeps its meaning") << QByteArray("25.7") << true << 25.7f;
    // The comma becomes a point before the number is read, so -2,5e1 is -2.5e1, that is -25; the
    // blanks around it do no harm.
    QTest::newRow("signed, exponent") << QByteArray(" -2,5e1 ") << true << -25.0f;
    QTest::newRow("comma first") << QByteArray(",5") << true << 0.5f;
    QTest::newRow("comma last") << QByteArray("5,") << true << 5.0f;
    QTest::newRow("no mark") << QByteArray("42") << true << 42.0f;
    // One mark at most is allowed under this rule. A comma together with a point is refused in
    // either order, as are two commas, so grouped text is not misread as a fraction.
    QTest::newRow("comma and point") << QByteArray("1,024.5") << false << 0.0f;
    QTest::newRow("point and comma") << QByteArray("1.024,5") << false << 0.0f;
    QTest::newRow("two commas") << QByteArray("1,024,000") << false << 0.0f;
}

void TestNumberRules::decimalCommaEntry() {
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(float, value);
    SetCommaRule(CommaRule::DecimalComma);
    const std::optional<std::string> entry = EntryText(View(text));
    // Put back before the first comparison, because a failing one returns from the slot and would
    // leave the decimal comma set for the tests that follow.
    SetCommaRule(CommaRule::GroupsThousands);
    QCOMPARE(entry.has_value(), accepted);
    // EntryText depends on the rule set at the time, while WithDecimalPoint is called here after
    // the reset; both must accept the same texts.
    QCOMPARE(WithDecimalPoint(View(text)).has_value(), accepted);
    if (!accepted)
        return;
    QVERIFY(IsNumberText(*entry));
    // The expected value is wrapped in an optional, so an empty result shows as a mismatch and is
    // not dereferenced.
    QCOMPARE(LeadingValue(*entry), std::optional<float>(value));
    // The same text under the English rule reads as it always has.
    QCOMPARE(EntryText(View(text)), WithoutThousandsGroups(View(text)));
}

void TestNumberRules::commaRuleOfLanguage_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("decimalComma");
    // The language alone decides: a region after an underscore or a hyphen, or an encoding after a
    // point, changes nothing.
    for (const char* code : {"de", "de_DE", "de-AT", "es", "es_MX", "fr", "fr_CA.UTF-8", "pt_BR"})
        QTest::newRow(code) << QByteArray(code) << true;
    // The language part has to match as a whole, so dex is not taken for de. Codes the rule does
    // not list, such as it, fall back to grouped thousands.
    for (const char* code : {"en", "en_US", "zh_CN", "C", "", "dex", "it"})
        QTest::newRow(*code != '\0' ? code : "empty") << QByteArray(code) << false;
}

void TestNumberRules::commaRuleOfLanguage() {
    QFETCH(QByteArray, language);
    QFETCH(bool, decimalComma);
    QCOMPARE(CommaRuleOf(View(language)) == CommaRule::DecimalComma, decimalComma);
}

void TestNumberRules::shortestTextReadsBackExactly_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("text");
    // The float nearest 0.1 is about 0.10000000149, yet 0.1 is enough to pick it out among its
    // neighbours, so no further digits are written.
    QTest::newRow("tenth") << 0.1f << QByteArray("0.1");
    // The exponent form wins by length, five characters against the eight of 10000000. Its small e
    // differs from the capital E that NumberText writes.
    QTest::newRow("ten million") << 1e7f << QByteArray("1e+07");
    // The literal has nine digits, but the eight of 1.2345679 already lead back to the same float.
    QTest::newRow("nine digits") << 1.23456789f << QByteArray("1.2345679");
    QTest::newRow("negative small") << -2.5e-5f << QByteArray("-2.5e-05");
    QTest::newRow("largest") << 3.4028235e38f << QByteArray("3.4028235e+38");
}

void TestNumberRules::shortestTextReadsBackExactly() {
    QFETCH(float, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(ShortestText(value)), text);
    // Closes the round trip. As the text was just found equal to the one written, reading it must
    // give the starting value, which also needs TextToSingle to take exponents such as e+07.
    QCOMPARE(TextToSingle(View(text)), std::optional<float>(value));
}

// The shape tested is: blanks, an optional sign, digits with at most one point, an optional
// exponent with digits of its own, and blanks again. At least one digit must stand before the
// exponent, on either side of the point.
void TestNumberRules::isNumberText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");

    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("three blanks") << QByteArray("   ") << false;
    QTest::newRow("blanks around") << QByteArray(" 42 ") << true;
    QTest::newRow("minus") << QByteArray("-3") << true;
    QTest::newRow("plus") << QByteArray("+3") << true;
    QTest::newRow("0.5") << QByteArray("0.5") << true;
    QTest::newRow("point first") << QByteArray(".5") << true;
    QTest::newRow("point last") << QByteArray("5.") << true;
    QTest::newRow("sign and point first") << QByteArray("-.5") << true;
    QTest::newRow("E") << QByteArray("2.5E1") << true;
    QTest::newRow("e") << QByteArray("2.5e1") << true;
    // D and d mark an exponent just as E does, so 2.5D1 is 25. The C library functions stop at the
    // D, so text cannot be handed to them as it stands.
    QTest::newRow("D") << QByteArray("2.5D1") << true;
    QTest::newRow("d") << QByteArray("2.5d1") << true;
    QTest::newRow("exponent signs") << QByteArray("1E-5 ") << true;
    QTest::newRow("exponent plus") << QByteArray("1e+05") << true;
    QTest::newRow("exponent after point") << QByteArray("5.e1") << true;
    // Commas need only stand singly between digits before the point; the size of the groups is not
    // checked. So 1,5.2 passes here, while WithoutThousandsGroups turns away 25,7 for its group of
    // one.
    QTest::newRow("grouped") << QByteArray("1,500") << true;
    QTest::newRow("grouped twice") << QByteArray("1,000,000") << true;
    QTest::newRow("grouped with fraction") << QByteArray("1,5.2") << true;

    QTest::newRow("two points") << QByteArray("1.2.3") << false;
    QTest::newRow("trailing letters") << QByteArray("12abc") << false;
    QTest::newRow("blank inside") << QByteArray("1 2") << false;
    QTest::newRow("letters") << QByteArray("abc") << false;
    QTest::newRow("point only") << QByteArray(".") << false;
    QTest::newRow("sign only") << QByteArray("-") << false;
    QTest::newRow("sign and point") << QByteArray("+.") << false;
    QTest::newRow("two signs") << QByteArray("+-1") << false;
    QTest::newRow("blank after sign") << QByteArray("- 1") << false;
    // Of the white space characters only the space counts as a blank, so a tab makes the text
    // fail.
    QTest::newRow("tab is not a blank") << QByteArray("\t1") << false;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << false;
    QTest::newRow("exponent only") << QByteArray("E5") << false;
    QTest::newRow("fractional exponent") << QByteArray("1e5.2") << false;
    QTest::newRow("blank before exponent") << QByteArray("1 e5") << false;
    QTest::newRow("two exponents") << QByteArray("1e2e3") << false;
    // From here on each row puts the comma where it has no digit on one side, or behind the point.
    QTest::newRow("grouping after point") << QByteArray("1.5,2") << false;
    QTest::newRow("grouping first") << QByteArray(",5") << false;
    QTest::newRow("grouping last") << QByteArray("5,") << false;
    QTest::newRow("grouping doubled") << QByteArray("1,,5") << false;
    QTest::newRow("grouping before point") << QByteArray("1,.5") << false;
    QTest::newRow("grouping after sign") << QByteArray("-,5") << false;
}

void TestNumberRules::isNumberText() {
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QCOMPARE(IsNumberText(View(text)), isNumber);
}

// Blanks and a sign are passed over, then the longest start that forms a number is read and the
// rest is ignored. No row gives an empty optional; that is kept for values beyond the float range.
void TestNumberRules::leadingValue_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<float>("value");

    QTest::newRow("blanks around") << QByteArray(" 42 ") << 42.0f;
    QTest::newRow("minus") << QByteArray("-3") << -3.0f;
    QTest::newRow("plus") << QByteArray("+3") << 3.0f;
    QTest::newRow("0.5") << QByteArray("0.5") << 0.5f;
    QTest::newRow("point first") << QByteArray(".5") << 0.5f;
    QTest::newRow("point last") << QByteArray("5.") << 5.0f;
    QTest::newRow("E") << QByteArray("2.5E1") << 25.0f;
    QTest::newRow("e") << QByteArray("2.5e1") << 25.0f;
    QTest::newRow("D") << QByteArray("2.5D1") << 25.0f;
    QTest::newRow("d negative") << QByteArray("1d-2") << 0.01f;
    QTest::newRow("leading zeros") << QByteArray("007.50") << 7.5f;
    QTest::newRow("tenth") << QByteArray("0.1") << 0.1f;
    // Reading stops at the comma, so the result is 1, where TextToSingle gives 1500 for the same
    // text. Callers that want the whole number must take the commas out first.
    QTest::newRow("grouped reads first group") << QByteArray("1,500") << 1.0f;
    QTest::newRow("stops at letters") << QByteArray("12abc") << 12.0f;
    QTest::newRow("stops at blank") << QByteArray("1 2") << 1.0f;
    QTest::newRow("stops at second point") << QByteArray("1.2.3") << 1.2f;
    QTest::newRow("exponent then letter") << QByteArray("2.5E1x") << 25.0f;
    // An exponent letter counts only if digits follow it, with or without a sign between.
    // Otherwise reading ends before the letter and the 1 stands.
    QTest::newRow("exponent letter without digits") << QByteArray("1e") << 1.0f;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+x") << 1.0f;
    QTest::newRow("blanks then sign") << QByteArray("  -.5") << -0.5f;
    // Text without a number gives 0, which cannot be told from a typed 0; IsNumberText has to be
    // asked first where that matters.
    QTest::newRow("no number") << QByteArray("abc") << 0.0f;
    QTest::newRow("empty") << QByteArray("") << 0.0f;
    QTest::newRow("sign only") << QByteArray("-") << 0.0f;
    QTest::newRow("blank after sign") << QByteArray("+ 3") << 0.0f;
    QTest::newRow("point only") << QByteArray(".") << 0.0f;
    // Too small for a float, whose smallest positive value is about 1.4e-45. This gives 0 and is
    // not treated as out of range.
    QTest::newRow("underflow") << QByteArray("1e-50") << 0.0f;
    // Just above the halfway point between 1 and the next float: rounded to double it lands on
    // the halfway point itself, which then rounds to even, that is to 1.
    QTest::newRow("rounded through double") << QByteArray("1.0000000596046447755") << 1.0f;
}

void TestNumberRules::leadingValue() {
    QFETCH(QByteArray, text);
    QFETCH(float, value);
    const std::optional<float> read = LeadingValue(View(text));
    QVERIFY(read.has_value());
    // QCOMPARE allows floats a small relative difference; QCOMPARE_EQ asks for equality. The row
    // rounded through double needs this, as a direct conversion would give the next float, about
    // 1.00000012.
    QCOMPARE_EQ(*read, value);
}

// Unlike LeadingValue, this takes the whole text or nothing, and it drops the commas before it
// reads.
void TestNumberRules::textToSingle_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<float>("value");

    QTest::newRow("blanks around") << QByteArray(" 42 ") << true << 42.0f;
    QTest::newRow("minus") << QByteArray("-3") << true << -3.0f;
    QTest::newRow("plus") << QByteArray("+3") << true << 3.0f;
    QTest::newRow("0.5") << QByteArray("0.5") << true << 0.5f;
    QTest::newRow("point first") << QByteArray(".5") << true << 0.5f;
    QTest::newRow("point last") << QByteArray("5.") << true << 5.0f;
    QTest::newRow("E") << QByteArray("2.5E1") << true << 25.0f;
    QTest::newRow("e") << QByteArray("2.5e1") << true << 25.0f;
    QTest::newRow("D") << QByteArray("2.5D1") << true << 25.0f;
    QTest::newRow("grouped") << QByteArray("1,500") << true << 1500.0f;
    QTest::newRow("grouped twice") << QByteArray("-1,000,000") << true << -1.0e6f;
    // Commas go whatever the group size, so 1,5.2 becomes 15.2 and, in the next row, 1,5e-1
    // becomes 15e-1, that is 1.5.
    QTest::newRow("grouped with fraction") << QByteArray("1,5.2") << true << 15.2f;
    QTest::newRow("grouped with exponent") << QByteArray("1,5e-1") << true << 1.5f;

    QTest::newRow("empty") << QByteArray("") << false << 0.0f;
    QTest::newRow("three blanks") << QByteArray("   ") << false << 0.0f;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0f;
    // LeadingValue reads 12 from this text; here the letters left over make the result empty.
    QTest::newRow("trailing letters") << QByteArray("12abc") << false << 0.0f;
    QTest::newRow("blank inside") << QByteArray("1 2") << false << 0.0f;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0f;
}

void TestNumberRules::textToSingle() {
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QFETCH(float, value);
    const std::optional<float> read = TextToSingle(View(text));
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber) {
        QCOMPARE_EQ(*read, value);
    }
}

// Too large gives an empty optional, too small gives zero. The rows near the limits show that the
// rounded value decides, not the look of the text.
void TestNumberRules::beyondSingleRange_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<float>("value");

    QTest::newRow("1E39") << QByteArray("1E39") << false << 0.0f;
    QTest::newRow("-3.5e38") << QByteArray("-3.5e38") << false << 0.0f;
    QTest::newRow("4e38") << QByteArray("4e38") << false << 0.0f;
    // Overflows even a double, so a conversion through double fails before the float range can be
    // compared.
    QTest::newRow("beyond double") << QByteArray("1e400") << false << 0.0f;
    // The exponent itself is too long for an int, so it cannot simply be gathered digit by digit
    // into one.
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999") << false << 0.0f;
    QTest::newRow("many digits") << QByteArray("100000000000000000000000000000000000000000")
                                 << false << 0.0f;
    // Amounts to 1e39 and is out of range, while 0.0001e41 below is 1e37 and fits although its
    // exponent exceeds 38. Looking at the exponent alone would get the second one wrong.
    QTest::newRow("fraction with exponent") << QByteArray("0.0001e43") << false << 0.0f;
    // The largest float is about 3.40282347e38, and text rounds to it up to about 3.40282357e38.
    // So 3.4028236e38 is too large, while 3.4028235e38 still reads as FLT_MAX.
    QTest::newRow("just past the largest") << QByteArray("3.4028236e38") << false << 0.0f;

    QTest::newRow("3.4e38") << QByteArray("3.4e38") << true << 3.4e38f;
    QTest::newRow("-3.4e38") << QByteArray("-3.4e38") << true << -3.4e38f;
    QTest::newRow("largest") << QByteArray("3.4028235e38") << true << FLT_MAX;
    QTest::newRow("fraction with exponent fits") << QByteArray("0.0001e41") << true << 1e37f;
    // Less than half the smallest float, so it rounds to 0; 1.4e-45 in the next row lies nearest
    // to that smallest float.
    QTest::newRow("below the smallest") << QByteArray("1e-46") << true << 0.0f;
    QTest::newRow("smallest") << QByteArray("1.4e-45") << true
                              << std::numeric_limits<float>::denorm_min();
    // The sign of the zero is not tested, since -0 and 0 compare equal.
    QTest::newRow("below double") << QByteArray("-1e-400") << true << -0.0f;
    QTest::newRow("huge negative exponent")
        << QByteArray("1e-99999999999999999999") << true << 0.0f;
}

void TestNumberRules::beyondSingleRange() {
    QFETCH(QByteArray, text);
    QFETCH(bool, fits);
    QFETCH(float, value);
    // Makes sure the text has the shape of a number, so an empty result below can come only from
    // its size. Without commas in the rows both readers must agree.
    QVERIFY(IsNumberText(View(text)));
    const std::optional<float> leading = LeadingValue(View(text));
    const std::optional<float> whole = TextToSingle(View(text));
    QCOMPARE(leading.has_value(), fits);
    QCOMPARE(whole.has_value(), fits);
    if (fits) {
        QCOMPARE_EQ(*leading, value);
        QCOMPARE_EQ(*whole, value);
    }
}

void TestNumberRules::groupedTextBeyondRange() {
    // Only the whole-text value is out of range; the leading number is its first group.
    const std::string_view text = "340,282,360,000,000,000,000,000,000,000,000,000,000";
    QVERIFY(IsNumberText(text));
    // The fallback of -1 turns an empty result into a plain mismatch with 340.
    QCOMPARE_EQ(LeadingValue(text).value_or(-1.0f), 340.0f);
    QVERIFY(!TextToSingle(text).has_value());
}

// Two decimals at most, seven significant digits at most, no trailing zeros, and the exponent form
// once the whole part needs more than seven digits.
void TestNumberRules::roundedText_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("3.14159") << 3.14159f << "3.14";
    QTest::newRow("no trailing zero") << 2.5f << "2.5";
    QTest::newRow("no decimal point") << 12.0f << "12";
    QTest::newRow("negative") << -0.254f << "-0.25";
    QTest::newRow("small") << 0.004f << "0";
    // What rounds to zero loses its sign as well.
    QTest::newRow("never -0") << -0.001f << "0";
    // 0.125, 0.375 and 1.125 are exact in binary and so true ties, which go to the even digit:
    // 0.12, 0.38 and 1.12.
    QTest::newRow("halfway 0.125") << 0.125f << "0.12";
    QTest::newRow("halfway 0.375") << 0.375f << "0.38";
    QTest::newRow("halfway 1.125") << 1.125f << "1.12";
    QTest::newRow("halfway negative") << -0.375f << "-0.38";
    // Not a tie: the float nearest 2.675 is about 2.67499995 and goes down, while the one nearest
    // 0.995 is about 0.995000005 and goes up to 1.00, written as 1.
    QTest::newRow("just below halfway") << 2.675f << "2.67";
    QTest::newRow("just above halfway") << 0.995f << "1";
    // Two decimals would make eight digits, 123456.79, so the limit of seven leaves only one
    // decimal.
    QTest::newRow("7 significant digits") << 123456.79f << "123456.8";
    QTest::newRow("exponent form") << 12345678.0f << "1.234568E+07";
    QTest::newRow("largest") << FLT_MAX << "3.402823E+38";
    QTest::newRow("most negative") << -FLT_MAX << "-3.402823E+38";
}

void TestNumberRules::roundedText() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(Text(RoundedText(value)), text);
}

void TestNumberRules::figureText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    // One rounding of the exact figure, where a single and then two decimals give 27875.28
    // and 35654.7: the standard deviations of 99434, 35751, 48856, 70959 and of 21984, 51231,
    // 99846, 88671 (R 4.2, sd: 27875.27443, 35654.69402).
    QTest::newRow("27875.2744") << 27875.27443 << "27875.27";
    // The float nearest to this figure is 35654.6953125, already above the halfway point
    // 35654.695, so a detour through float would end at 35654.70. The double stays below it and
    // gives 35654.69.
    QTest::newRow("35654.6940") << 35654.69402 << "35654.69";
    QTest::newRow("halfway, even digit") << 1.125 << "1.12";
    QTest::newRow("halfway 0.375") << 0.375 << "0.38";
    QTest::newRow("just below halfway") << 2.675 << "2.67";
    QTest::newRow("no trailing zero") << 2.5 << "2.5";
    QTest::newRow("whole") << -4.0 << "-4";
    QTest::newRow("seven digits") << 123456.789 << "123456.8";
    QTest::newRow("rounds up to 100000") << 99999.996 << "100000";
    QTest::newRow("exponent form") << 12345678.0 << "1.234568E+07";
    QTest::newRow("zero") << 0.0 << "0";
    // A true zero is written without a sign, whereas -0.001 further down keeps its minus because
    // it does not vanish.
    QTest::newRow("minus zero") << -0.0 << "0";
    // Not 0, but 0 at two decimals: two significant digits.
    QTest::newRow("0.0012") << 0.0012 << "0.0012";
    QTest::newRow("0.00098") << 0.00098 << "0.00098";
    QTest::newRow("0.004") << 0.004 << "0.004";
    QTest::newRow("-0.001") << -0.001 << "-0.001";
    // Two decimals would give 0, so two significant digits are taken: 0.0050, written as 0.005
    // without the trailing zero.
    QTest::newRow("0.0049996") << 0.0049996 << "0.005";
    // The double nearest 0.005 lies slightly above it, so two decimals already give 0.01 and the
    // two-digit rule is not needed.
    QTest::newRow("0.005 is 0.01") << 0.005 << "0.01";
    QTest::newRow("below 0.0001") << 0.00001234 << "1.2E-05";
    QTest::newRow("tiny") << -1.5e-30 << "-1.5E-30";
}

void TestNumberRules::figureText() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FigureText(x)), text);
}

void TestNumberRules::singleFigureText_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 0.4700001f << "0.47";
    QTest::newRow("halfway") << 0.125f << "0.12";
    QTest::newRow("7 significant digits") << 123456.79f << "123456.8";
    QTest::newRow("zero") << 0.0f << "0";
    // The same float gives 0 in RoundedText; here a small figure stays visible.
    QTest::newRow("0.004") << 0.004f << "0.004";
    QTest::newRow("-0.001") << -0.001f << "-0.001";
    QTest::newRow("below 0.0001") << 3e-7f << "3E-07";
}

void TestNumberRules::singleFigureText() {
    QFETCH(float, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(SingleFigureText(x)), text);
}

// Seven significant digits without trailing zeros, in plain form from 0.0001 up to below ten
// million and with an exponent outside that range.
void TestNumberRules::numberTextSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.5") << 0.5f << "0.5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("integer") << 100.0f << "100";
    QTest::newRow("negative fraction") << -0.25f << "-0.25";
    QTest::newRow("third") << 1.0f / 3.0f << "0.3333333";
    // The float is about 2.67499995, but seven digits bring back 2.675. RoundedText cuts at two
    // decimals instead and gives 2.67.
    QTest::newRow("7 digits of 2.675") << 2.675f << "2.675";
    QTest::newRow("small plain") << 0.0001234f << "0.0001234";
    // The float nearest 1e-4 lies just below it; taken to 7 digits it reaches 1e-4.
    QTest::newRow("rounds up into plain form") << 1e-4f << "0.0001";
    // About 9.9999990e-05, which stays below 0.0001 at seven digits. The form is thus chosen after
    // rounding and not from the raw value.
    QTest::newRow("next float down") << std::nextafter(1e-4f, 0.0f) << "9.999999E-05";
    QTest::newRow("exponent form below") << 9.9999e-5f << "9.9999E-05";
    QTest::newRow("negative exponent form") << -1e-5f << "-1E-05";
    QTest::newRow("million") << 1e6f << "1000000";
    QTest::newRow("plain with fraction") << 999999.9f << "999999.9";
    // Seven digits still fit the plain form; 1e7 in the next row needs eight and changes over.
    QTest::newRow("largest plain") << 9999999.0f << "9999999";
    QTest::newRow("smallest exponent form above") << 1e7f << "1E+07";
    // The eighth digit is exactly 5, a tie that goes from 1.677721 to the even 1.677722.
    QTest::newRow("rounded in exponent form") << 16777215.0f << "1.677722E+07";
    QTest::newRow("largest") << FLT_MAX << "3.402823E+38";
    QTest::newRow("most negative") << -3.4e38f << "-3.4E+38";
    QTest::newRow("smallest") << std::numeric_limits<float>::denorm_min() << "1.401298E-45";
}

void TestNumberRules::numberTextSingle() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(Text(NumberText(value)), text);
}

void TestNumberRules::numberTextInteger_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("-2") << -2 << "-2";
    QTest::newRow("30") << 30 << "30";
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("largest") << 32767 << "32767";
    QTest::newRow("smallest") << -32768 << "-32768";
}

void TestNumberRules::numberTextInteger() {
    QFETCH(int, value);
    QFETCH(QString, text);
    // The cast picks the integer overload, as a plain int is not accepted. The rows stay within
    // -32768 to 32767, so it changes no value.
    QCOMPARE(Text(NumberText(static_cast<std::int16_t>(value))), text);
}

void TestNumberRules::independentOfLocale() {
    const char* used = nullptr;
    // Names and installed locales differ between systems, so several are tried and the first
    // usable one is kept.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        // A null result means the locale is not installed and the old one still holds. The decimal
        // mark is checked too, and comparing with a string_view compares characters, not
        // addresses.
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::localeconv()->decimal_point == std::string_view(",")) {
            used = name;
            break;
        }
    }
    // An earlier name may have been set without having a decimal comma, so the locale is reset
    // before QSKIP leaves the slot.
    if (used == nullptr) {
        std::setlocale(LC_ALL, "C");
        QSKIP("no locale with a decimal comma is installed");
    }
    // Gathered into one flag while the comma locale is active, with the checks left for later.
    // Reading 0,5 must give 0, as a locale-aware conversion would give 0.5.
    const bool readsPoint = LeadingValue("0.5") == std::optional<float>(0.5f) &&
                            TextToSingle("1,500.5") == std::optional<float>(1500.5f) &&
                            IsNumberText("1,500.5") &&
                            LeadingValue("0,5") == std::optional<float>(0.0f);
    const std::string rounded = RoundedText(2.5f);
    const std::string plain = NumberText(0.125f);
    const std::string exponent = NumberText(12345678.0f);
    // Must come before the first check, since a failure returns at once and would leave the comma
    // locale to the rest of the program.
    std::setlocale(LC_ALL, "C");

    QVERIFY2(readsPoint, used);
    QCOMPARE(Text(rounded), QString("2.5"));
    QCOMPARE(Text(plain), QString("0.125"));
    QCOMPARE(Text(exponent), QString("1.234568E+07"));
}

// No application object is made, as nothing here needs an event loop. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestNumberRules)
#include "tst_number_rules.moc"

/*
 * Tests the Italian tax code check, the VAT number check with its tax office lookup, and the body
 * mass index computation, its display text and its weight classes by sex. Qt Test runs the private
 * slots in the order they are declared, and calls each *_data slot just before the slot of the
 * same name; that slot then reads one row at a time with QFETCH. The expected texts and
 * kFractionalBounds at file scope are shared by several tests. Most reachesBound tests check that
 * a double index is compared with a bound given in tenths as if both were 80-bit extended values.
 */
#include "checks/BodyMassIndex.h"
#include "checks/TaxCode.h"
#include "checks/VatNumber.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Expected class texts that are used in many rows, held once so that all rows compare against the
// same string.
const QString kWomenNormal = QStringLiteral("IL TUO PESO E' NELLA NORMA!");
const QString kUnderweight = QStringLiteral("SEI SOTTOPESO!");
const QString kSlightlyOverweight = QStringLiteral("SEI LEGGERMENTE SOVRAPPESO!");
const QString kOverweight = QStringLiteral("SEI SOVRAPPESO!");
const QString kGravest = QStringLiteral("LA TUA OBESITA' E' GRAVISSIMA!");

// The bounds with a fraction, in tenths.
const int kFractionalBounds[] = {191, 258, 273, 323, 207, 264, 278, 311};
}

// Every private slot is a test case, and the ones ending in _data only supply rows.
class TestChecksCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void taxCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("fifteen A and I") << "AAAAAAAAAAAAAAAI" << true;
        // The last character must be a letter, so a digit fails even when every other character
        // matches the valid row above.
        QTest::newRow("fifteen A and a digit") << "AAAAAAAAAAAAAAA8" << false;
        QTest::newRow("real") << "RSSMRA85T10A562S" << true;
        QTest::newRow("real, other person") << "BNCLRA92M45F205O" << true;
        QTest::newRow("real, another") << "VRDGPP13R10B293P" << true;
        // Letters in the places that usually hold digits are still accepted.
        QTest::newRow("real, digits replaced by letters") << "RSSMRA80A01H50MM" << true;
        QTest::newRow("real, wrong letter") << "RSSMRA85T10A562T" << false;
        // A swap of two neighbouring digits changes the expected control letter, so the check
        // catches it.
        QTest::newRow("real, two characters swapped") << "RSSMRA85T10A526S" << false;
        // The seven signs between 9 and A weigh nothing, at odd and even places.
        QTest::newRow("colon at even places") << "A:A:A:A:A:A:A:AI" << true;
        QTest::newRow("at sign at the first place") << "@AAAAAAAAAAAAAAH" << true;
        QTest::newRow("lower case is outside the tables") << "rssmra85t10a562s" << false;
        QTest::newRow("lower-case control letter") << "RSSMRA85T10A562s" << false;
        QTest::newRow("blank inside") << "RSSMRA85 10A562S" << false;
        QTest::newRow("hyphen") << "RSSMRA-5T10A562S" << false;
        // '/' and '[' sit just outside the accepted ranges, while their neighbours ':' and '@' are
        // accepted.
        QTest::newRow("slash, just before 0") << "/AAAAAAAAAAAAAAH" << false;
        QTest::newRow("bracket, just after Z") << "[AAAAAAAAAAAAAAH" << false;
        QTest::newRow("accented letter") << QString::fromUtf8("RSSMRÀ85T10A562S") << false;
        // Only exactly sixteen characters pass, so fifteen, seventeen and empty all fail.
        QTest::newRow("fifteen characters") << "RSSMRA85T10A562" << false;
        QTest::newRow("seventeen characters") << "RSSMRA85T10A562SS" << false;
        QTest::newRow("empty") << "" << false;
    }
    void taxCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(ControllaCodFisc(code), valid);
    }

    // With fifteen A's in front, exactly one of the 26 capital letters must close the code, and
    // here that letter is I.
    void onlyTheRightLetterClosesATaxCode()
    {
        for (char16_t last = u'A'; last <= u'Z'; ++last) {
            const QString code = QStringLiteral("AAAAAAAAAAAAAAA") + QChar(last);
            QCOMPARE(ControllaCodFisc(code), last == u'I');
        }
    }

    void vatNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("office");
        // The digits in places eight to ten choose the office, and "001" is Torino. A lone 1 in
        // place ten counts double as 2, so 10 − 2 = 8 becomes the check digit.
        QTest::newRow("only position 10") << "00000000018" << true << "Torino";
        // Office "000" is not in the table, so the name is empty even though the number is valid.
        QTest::newRow("all zeros") << "00000000000" << true << "";
        QTest::newRow("wrong check digit") << "00000000010" << false << "";
        QTest::newRow("real, Torino") << "00488410010" << true << "Torino";
        QTest::newRow("real, Modena") << "00159560366" << true << "Modena";
        QTest::newRow("real, Roma 2") << "00905811006" << true << "Roma 2";
        QTest::newRow("real, Milano 1") << "00743110157" << true << "Milano 1";
        QTest::newRow("real, Perugia") << "02008260545" << true << "Perugia";
        QTest::newRow("real, one digit changed") << "00488410011" << false << "";
        // The 9 in place eight is doubled to 18 and counts as 9, which makes the check digit 1.
        QTest::newRow("doubled digit above 4") << "00000009001" << true << "";
        QTest::newRow("office 120") << "00000001206" << true << "Bologna 2";
        QTest::newRow("office 121") << "00000001214" << true << "Napoli 2";
        // The rows read the office from places eight to ten, so "12345671015" gives office 101.
        QTest::newRow("office 101") << "12345671015" << true << "Bologna 2";
        QTest::newRow("office 102") << "12345671023" << true << "Napoli 2";
        QTest::newRow("ten digits") << "0000000001" << false << "";
        QTest::newRow("twelve digits") << "000000000000" << false << "";
        QTest::newRow("letter") << "0000000001A" << false << "";
        QTest::newRow("blank") << "0000000 018" << false << "";
        // QChar::isDigit accepts the Arabic-Indic eight, so this row makes sure only ASCII digits
        // pass.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("0000000001\u0668") << false << "";
    }
    void vatNumber()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QFETCH(QString, office);
        QCOMPARE(ControllaPartitaIva(number), valid);
        // Invalid rows have no office, so their empty office text is never compared.
        if (valid)
            QCOMPARE(vatOfficeName(vatOfficeCode(number)), office);
    }

    void officeTable()
    {
        // 001 to 102 without gaps, then 120 and 121 only.
        for (int code = 0; code <= 999; ++code) {
            // Each code is padded to three digits, because the lookup only matches text of exactly
            // that form.
            const QString text = QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
            const bool listed = (code >= 1 && code <= 102) || code == 120 || code == 121;
            // The name is empty for exactly the codes that are not listed.
            QVERIFY2(vatOfficeName(text).isEmpty() != listed, qPrintable(text));
        }
        QCOMPARE(vatOfficeName(QStringLiteral("040")), QString::fromUtf8("Forlì"));
        QCOMPARE(vatOfficeName(QStringLiteral("096")), QStringLiteral("Monza (Milano 2)"));
        // The codes 120 and 121 give the same names as 101 and 102.
        QCOMPARE(vatOfficeName(QStringLiteral("120")), vatOfficeName(QStringLiteral("101")));
        QCOMPARE(vatOfficeName(QStringLiteral("121")), vatOfficeName(QStringLiteral("102")));
        // Exact text only.
        QCOMPARE(vatOfficeName(QStringLiteral("1")), QString());
        QCOMPARE(vatOfficeName(QStringLiteral(" 01")), QString());
        QCOMPARE(vatOfficeName(QString()), QString());
    }

    void whatLooksLikeAVatNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("vat");
        QTest::newRow("eleven digits") << "00000000018" << true;
        // Only the characters are checked, not how many there are, and an empty string fails.
        QTest::newRow("any count of digits") << "123" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("tax code") << "RSSMRA85T10A562S" << false;
        QTest::newRow("digits and a letter") << "0000000001A" << false;
        QTest::newRow("blank inside") << "000 018" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false;
    }
    void whatLooksLikeAVatNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, vat);
        QCOMPARE(looksLikeVatNumber(text), vat);
    }

    void bodyMassIndex_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("women");
        QTest::addColumn<QString>("men");
        // The height is in centimetres: 70 / 1.75² = 22.857…, which is shown as "22,86" with a
        // decimal comma.
        QTest::newRow("70 at 175") << 70.0 << 175.0 << "22,86" << kWomenNormal << kWomenNormal;
        QTest::newRow("below every bound") << 50.0 << 180.0 << "15,43" << "SEI ANORESSICA!" << "SEI ANORESSICO!";
        // Lower bounds are inclusive.
        QTest::newRow("exactly 17.5") << 70.0 << 200.0 << "17,5" << kUnderweight << kUnderweight;
        QTest::newRow("exactly 35") << 140.0 << 200.0 << "35" << "SEI GRAVEMENTE OBESA!" << "SEI GRAVEMENTE OBESO!";
        QTest::newRow("exactly 40") << 160.0 << 200.0 << "40" << "SEI PATOLOGICAMENTE OBESA!" << "SEI PATOLOGICAMENTE OBESO!";
        QTest::newRow("exactly 50") << 200.0 << 200.0 << "50" << "SEI SUPER-OBESA!" << "SEI SUPER-OBESO!";
        QTest::newRow("exactly 60") << 240.0 << 200.0 << "60" << kGravest << kGravest;
        // 80 / 2² = 20. This is within the normal range for women but below the men's bound of
        // 20.7.
        QTest::newRow("bounds differ by sex") << 80.0 << 200.0 << "20" << kWomenNormal << kUnderweight;
        // The double nearest a fractional bound lies below its extended value
        // at 32.3, 20.7 and 26.4, above it at the other five.
        QTest::newRow("32.3") << 3230.0 << 1000.0 << "32,3" << kOverweight << "SEI OBESO!";
        QTest::newRow("20.7") << 2070.0 << 1000.0 << "20,7" << kWomenNormal << kUnderweight;
        QTest::newRow("26.4") << 2640.0 << 1000.0 << "26,4" << kSlightlyOverweight << kWomenNormal;
        QTest::newRow("19.1") << 1910.0 << 1000.0 << "19,1" << kWomenNormal << kUnderweight;
        QTest::newRow("25.8") << 2580.0 << 1000.0 << "25,8" << kSlightlyOverweight << kWomenNormal;
        QTest::newRow("27.3") << 2730.0 << 1000.0 << "27,3" << kOverweight << kSlightlyOverweight;
        QTest::newRow("27.8") << 2780.0 << 1000.0 << "27,8" << kOverweight << kOverweight;
        QTest::newRow("31.1") << 3110.0 << 1000.0 << "31,1" << kOverweight << "SEI OBESO!";
        QTest::newRow("decimal weight") << 70.5 << 175.0 << "23,02" << kWomenNormal << kWomenNormal;
        // A height of 1 cm gives 99999999 / 0.0001 = 999999990000, which is still written out in
        // plain digits.
        QTest::newRow("far beyond every bound") << 99999999.0 << 1.0 << "999999990000" << kGravest << kGravest;
        // The index is about 1e-12, so it rounds to "0" and falls below every bound.
        QTest::newRow("rounds to nothing") << 1.0 << 99999999.0 << "0" << "SEI ANORESSICA!" << "SEI ANORESSICO!";
    }
    void bodyMassIndex()
    {
        QFETCH(double, weight);
        QFETCH(double, height);
        QFETCH(QString, shown);
        QFETCH(QString, women);
        QFETCH(QString, men);
        // The :: prefix is needed because this slot's own name hides the free function
        // bodyMassIndex.
        const double index = ::bodyMassIndex(weight, height);
        QCOMPARE(bodyMassIndexText(index), std::optional<QString>(shown));
        QCOMPARE(weightClassText(index, BmiTable::Women), women);
        QCOMPARE(weightClassText(index, BmiTable::Men), men);
    }

    void displayRounding_data()
    {
        QTest::addColumn<double>("index");
        QTest::addColumn<QString>("shown");
        // 22.125 is exactly representable in binary, so this is a real tie and it rounds up.
        QTest::newRow("half-way goes up") << 22.125 << "22,13";
        QTest::newRow("below half-way") << 22.124 << "22,12";
        QTest::newRow("no trailing zero") << 22.1 << "22,1";
        QTest::newRow("whole") << 25.0 << "25";
        // 24.999 rounds to 25.00, and the trailing zeros are dropped.
        QTest::newRow("just below a whole") << 24.999 << "25";
        QTest::newRow("exponent form") << 1e20 << "1E20";
    }
    void displayRounding()
    {
        QFETCH(double, index);
        QFETCH(QString, shown);
        QCOMPARE(bodyMassIndexText(index), std::optional<QString>(shown));
    }

    void indexTooLargeToShow()
    {
        // An index too large or infinite has no display text, so the call returns nullopt instead
        // of a string.
        QCOMPARE(bodyMassIndexText(1e307), std::nullopt);
        QCOMPARE(bodyMassIndexText(std::numeric_limits<double>::infinity()), std::nullopt);
    }

    void fractionalBoundsAgainstTheirDoubles()
    {
        // Around each fractional bound: the double nearest to it and its
        // neighbours. Only the nearest double can fall on the other side.
        const QList<int> below = {323, 207, 264};
        for (int tenths : kFractionalBounds) {
            const double nearest = tenths / 10.0;
            // nextafter towards 0 and towards 100 gives the doubles just below and just above,
            // because 100 is above every bound.
            const double under = std::nextafter(nearest, 0.0);
            const double over = std::nextafter(nearest, 100.0);
            QVERIFY2(!reachesBound(under, tenths), qPrintable(QString::number(tenths)));
            QVERIFY2(reachesBound(over, tenths), qPrintable(QString::number(tenths)));
            // Only 32.3, 20.7 and 26.4 have a nearest double that falls short of the extended
            // bound.
            QCOMPARE(reachesBound(nearest, tenths), !below.contains(tenths));
        }
    }

    void exactBoundsCompareExactly()
    {
        // These bounds are exact in binary, so the bound itself reaches and the double just below
        // does not.
        for (int tenths : {175, 350, 400, 500, 600}) {
            const double bound = tenths / 10.0;
            QVERIFY(reachesBound(bound, tenths));
            QVERIFY(!reachesBound(std::nextafter(bound, 0.0), tenths));
        }
    }

    void boundsOutsideTheIndexRange()
    {
        // Zero, the smallest subnormal and NaN all stay below the lowest bound.
        QVERIFY(!reachesBound(0.0, 175));
        QVERIFY(!reachesBound(std::numeric_limits<double>::denorm_min(), 175));
        QVERIFY(!reachesBound(std::nan(""), 175));
        QVERIFY(reachesBound(std::numeric_limits<double>::infinity(), 600));
        QVERIFY(reachesBound(1e300, 600));
        // 16 lies between 15.99 and 19.1, and 32 is above 31.1, so the index and the bound have
        // different binary exponents.
        QVERIFY(!reachesBound(15.99, 191));  // a power of two lies between
        QVERIFY(reachesBound(32.0, 311));
    }

    void agreesWithTheExtendedTypeWhereThereIsOne()
    {
        // The comparison needs a 64-bit mantissa, so on other platforms the test is skipped
        // instead of failing.
        if (std::numeric_limits<long double>::digits != 64)
            QSKIP("long double is not the 80-bit extended type here");
        for (int tenths : kFractionalBounds) {
            const long double bound = static_cast<long double>(tenths) / 10.0L;
            // The loop starts four doubles below the nearest one and steps through nine doubles in
            // total, from four below to four above.
            double index = tenths / 10.0;
            for (int step = 0; step < 4; ++step)
                index = std::nextafter(index, 0.0);
            for (int step = 0; step < 9; ++step) {
                // Each double is widened without loss and compared with the extended bound, and
                // reachesBound must agree every time.
                QCOMPARE(reachesBound(index, tenths), static_cast<long double>(index) >= bound);
                index = std::nextafter(index, 100.0);
            }
        }
    }
};

// The class is declared in this .cpp, so the generated .moc file must be included here for
// Q_OBJECT to link.
QTEST_MAIN(TestChecksCore)
#include "tst_checks_core.moc"

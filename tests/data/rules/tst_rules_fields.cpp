// The rules every post passes (class name default, half-width address, postal
// code digits, text widths, required fields, ids that leave room for the next),
// the field values and formats and the shared SQL lines.
#include "common/Error.h"
#include "data/rules/FieldFormats.h"
#include "data/rules/FieldRules.h"
#include "data/rules/FieldValues.h"
#include "data/rules/PostalCode.h"
#include "data/rules/QueryIdioms.h"
#include "data/schema/DataTables.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>

using namespace pelmora;

// Registers the post kind so that it can be used as a QTest data column in rowRefusedByLabel_data.
Q_DECLARE_METATYPE(FieldRules::Post)

namespace {

// A null QVariant, used as the "no value" cell in the data rows.
const QVariant Null;

// Builds long test text, such as 20 full-width digits or 11 kanji, for the width and cut checks.
QString repeated(const QString &s, int n)
{
    return s.repeated(n);
}

} // namespace

class TestRulesFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // On insert, an empty or null CLASS_NAME is filled with grade, hyphen and class code, so 3 and
    // "1" give "3-1". A given name is kept. With no grade there is nothing to build from, and the
    // name stays null.
    void classNameDefaultsToGradeAndClass_data()
    {
        QTest::addColumn<QVariant>("grade");
        QTest::addColumn<QVariant>("classCode");
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("empty name") << QVariant(3) << QVariant(QStringLiteral("1")) << QVariant(QString()) << QVariant(QStringLiteral("3-1"));
        QTest::newRow("null name") << QVariant(1) << QVariant(QStringLiteral("2")) << Null << QVariant(QStringLiteral("1-2"));
        QTest::newRow("special-support grade") << QVariant(9) << QVariant(QStringLiteral("A")) << Null << QVariant(QStringLiteral("9-A"));
        QTest::newRow("given name kept") << QVariant(3) << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("さくら"))
                                         << QVariant(QStringLiteral("さくら"));
        QTest::newRow("no grade: nothing to build from") << Null << QVariant(QStringLiteral("1")) << Null << Null;
    }
    void classNameDefaultsToGradeAndClass()
    {
        QFETCH(QVariant, grade);
        QFETCH(QVariant, classCode);
        QFETCH(QVariant, name);
        QFETCH(QVariant, expected);
        QVariantMap row{{QStringLiteral("GAKUNEN"), grade}, {QStringLiteral("CLASS"), classCode},
                        {QStringLiteral("CLASS_NAME"), name}};
        FieldRules(QStringLiteral("class_mst")).apply(row, FieldRules::Post::Insert);
        // Both the text and the null state are compared, because a null QVariant and an empty
        // string give the same toString().
        QCOMPARE(row.value(QStringLiteral("CLASS_NAME")).toString(), expected.toString());
        QCOMPARE(row.value(QStringLiteral("CLASS_NAME")).isNull(), expected.isNull());
    }

    void classNameAddedWhenAnImportLeavesItOut()
    {
        QVariantMap row{{QStringLiteral("GAKUNEN"), 2}, {QStringLiteral("CLASS"), QStringLiteral("3")}};
        // apply returns the names of the fields it filled or changed. A row with no CLASS_NAME key
        // at all still gets one added, and it is reported.
        const QStringList changed = FieldRules(QStringLiteral("class_mst")).apply(row, FieldRules::Post::Insert);
        QCOMPARE(changed, QStringList{QStringLiteral("CLASS_NAME")});
        QCOMPARE(row.value(QStringLiteral("CLASS_NAME")).toString(), QStringLiteral("2-3"));
    }

    // Full-width digits, hyphens, blanks and katakana are converted to half width. Kanji have no
    // half-width form and stay as they are.
    void householdAddressStoredHalfWidth_data()
    {
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("digits and dash, kanji stay") << QVariant(QStringLiteral("２丁目１２－３"))
                                                     << QVariant(QStringLiteral("2丁目12-3"));
        QTest::newRow("katakana and blank") << QVariant(QStringLiteral("コーポ　１０１"))
                                            << QVariant(QStringLiteral("ｺｰﾎﾟ 101"));
        QTest::newRow("null stays null") << Null << Null;
        // 20 full-width digits are 40 bytes: converted first, they fit the 30.
        QTest::newRow("converted before the cut") << QVariant(repeated(QStringLiteral("１"), 20))
                                                  << QVariant(repeated(QStringLiteral("1"), 20));
    }
    void householdAddressStoredHalfWidth()
    {
        QFETCH(QVariant, typed);
        QFETCH(QVariant, stored);
        // An update carrying only PARENT_ID and ADDRESS is used, because an update checks only the
        // fields it carries and no other required field can refuse it.
        QVariantMap row{{QStringLiteral("PARENT_ID"), 7}, {QStringLiteral("ADDRESS"), typed}};
        FieldRules(QStringLiteral("parent_mst")).apply(row, FieldRules::Post::Update);
        QCOMPARE(row.value(QStringLiteral("ADDRESS")), stored);
    }

    // ZIPCODE keeps only its digits in all three tables. Only the first hyphen is removed and the
    // result is then cut to width. So "123-45-678" becomes "12345-678" and is cut to 7 characters,
    // "12345-6".
    void postalCodeStoredAsItsDigits_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("household, hyphen") << "parent_mst" << "123-4567" << "1234567";
        QTest::newRow("full width") << "parent_mst" << QStringLiteral("１２３－４５６７") << "1234567";
        QTest::newRow("place names") << "address_mst" << "100-0001" << "1000001";
        QTest::newRow("school") << "school_mst" << "101-0021" << "1010021";
        QTest::newRow("digits kept") << "address_mst" << "1000001" << "1000001";
        QTest::newRow("only the first hyphen; then cut") << "parent_mst" << "123-45-678" << "12345-6";
    }
    void postalCodeStoredAsItsDigits()
    {
        QFETCH(QString, table);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QVariantMap row{{QStringLiteral("ZIPCODE"), typed}};
        FieldRules(table).apply(row, FieldRules::Post::Update);
        QCOMPARE(row.value(QStringLiteral("ZIPCODE")).toString(), stored);
        // An edit of the field takes the hyphen as typed; other fields their width.
        QCOMPARE(typedWidth(*dataTable(table).field(QStringLiteral("ZIPCODE"))), 8);
        // STAFF_ID-free NAME in staff_mst types at its stored width of 20, while ZIPCODE types at
        // 8 to leave room for the hyphen beside its 7 digits.
        QCOMPARE(typedWidth(*dataTable(QStringLiteral("staff_mst")).field(QStringLiteral("NAME"))), 20);
    }

    // Widths are counted in CP932 bytes: a kanji takes two and a half-width kana or ASCII
    // character takes one. CLASS_NAME holds 20 bytes, so 11 kanji (22 bytes) are cut to 10.
    void textCutToWidthInCp932Bytes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const QString kanji = QStringLiteral("漢");
        QTest::newRow("kanji: two bytes each") << "class_mst" << "CLASS_NAME" << repeated(kanji, 11) << repeated(kanji, 10);
        // One ASCII byte plus ten kanji is 21 bytes. The cut cannot keep half of the last kanji,
        // so that whole kanji is dropped and 19 bytes remain.
        QTest::newRow("never inside a kanji") << "class_mst" << "CLASS_NAME" << QStringLiteral("a") + repeated(kanji, 10)
                                              << QStringLiteral("a") + repeated(kanji, 9);
        QTest::newRow("half-width kana: one byte each") << "class_mst" << "CLASS_NAME" << repeated(QStringLiteral("ｱ"), 21)
                                                        << repeated(QStringLiteral("ｱ"), 20);
        QTest::newRow("exact width kept") << "class_mst" << "CLASS_NAME" << repeated(QStringLiteral("x"), 20)
                                          << repeated(QStringLiteral("x"), 20);
        // Key fields are cut as well: STAFF_ID holds 6, so the seventh digit is lost.
        QTest::newRow("key field too") << "staff_mst" << "STAFF_ID" << "1234567" << "123456";
    }
    void textCutToWidthInCp932Bytes()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QVariantMap row{{field, typed}};
        FieldRules(table).apply(row, FieldRules::Post::Update);
        QCOMPARE(row.value(field).toString(), stored);
    }

    // message is the refusal text, naming the field by its label. An empty message means apply
    // must return normally.
    void rowRefusedByLabel_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<FieldRules::Post>("post");
        QTest::addColumn<QString>("message");   // empty: accepted
        const QString id = QStringLiteral("STAFF_ID"), name = QStringLiteral("NAME");
        // An insert needs every required field, including the ones the row leaves out.
        QTest::newRow("insert without the field") << "staff_mst" << QVariantMap{{id, "100"}} << FieldRules::Post::Insert
                                                  << "「氏名」は必ず入力してください。";
        QTest::newRow("empty text is no value") << "staff_mst" << QVariantMap{{id, "100"}, {name, QString()}}
                                                << FieldRules::Post::Update << "「氏名」は必ず入力してください。";
        // With several required fields missing, the message names only the first one in the
        // table's field order.
        QTest::newRow("first missing in table order")
            << "parent_mst" << QVariantMap{} << FieldRules::Post::Insert << "「保護者」は必ず入力してください。";
        // An update checks only the fields it carries, so leaving NAME out passes.
        QTest::newRow("update checks what it carries") << "staff_mst" << QVariantMap{{id, "100"}} << FieldRules::Post::Update
                                                       << QString();
        // The table's generated id is not required on insert, so a row giving only the name
        // passes.
        QTest::newRow("the generated id is not required") << "seisouyaku_mst" << QVariantMap{{"SEISOUYAKU", "班長"}}
                                                          << FieldRules::Post::Insert << QString();
        // The engine hands out max + 1 after a district number taken from a file.
        QTest::newRow("district number with room after it")
            << "tiku_mst" << QVariantMap{{"TIKU_ID", 2147483646}, {"TIKU", "北"}} << FieldRules::Post::Insert << QString();
        // 2147483647 is the largest 32-bit int, and max + 1 after it cannot be stored. The largest
        // id accepted is therefore 2147483646.
        QTest::newRow("district number at the 32-bit limit")
            << "tiku_mst" << QVariantMap{{"TIKU_ID", 2147483647}, {"TIKU", "北"}} << FieldRules::Post::Insert
            << "「地区ID」は 2147483646 以下の番号にしてください（入力：2147483647）。\n"
               "これより大きい番号の後には、次の番号を振ることができません。";
    }
    // Both outcomes are checked against message: acceptance needs it to be empty, and a throw must
    // be a Constraint Error with exactly that text.
    void rowRefusedByLabel()
    {
        QFETCH(QString, table);
        QFETCH(QVariantMap, row);
        QFETCH(FieldRules::Post, post);
        QFETCH(QString, message);
        try {
            FieldRules(table).apply(row, post);
            QVERIFY2(message.isEmpty(), "the row was accepted");
        } catch (const Error &e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.kind(), Error::Kind::Constraint);
        }
    }

    // A bulk writer gives its rows by position; they must come out as a
    // row given by name does, refusals included.
    void positionalRowsGetTheSameRules_data()
    {
        // Each row goes through apply once by name and once by position, and the two results must
        // be equal.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("row");
        const QString wide = repeated(QStringLiteral("東"), 20);
        QTest::newRow("address, postal code and a cut together")
            << "parent_mst"
            << QVariantMap{{"HOGOSYA", "山田 一郎"}, {"ADDRESS", "２丁目３"}, {"ZIPCODE", "123-4567"}, {"ADDRESS2", wide},
                           {"TEL1", Null}};
        // Field names are matched regardless of case.
        QTest::newRow("field names in another case") << "parent_mst"
                                                     << QVariantMap{{"hogosya", "山田 一郎"}, {"address", "１−２"}};
        QTest::newRow("required field null") << "parent_mst" << QVariantMap{{"HOGOSYA", Null}, {"SEI", "山田"}};
        QTest::newRow("required field left out") << "parent_mst" << QVariantMap{{"SEI", "山田"}};
        QTest::newRow("given id at the limit") << "tiku_mst" << QVariantMap{{"TIKU_ID", 2147483647}, {"TIKU", "北"}};
    }
    void positionalRowsGetTheSameRules()
    {
        QFETCH(QString, table);
        QFETCH(QVariantMap, row);
        const FieldRules rules(table);
        // A QVariantMap's keys() and values() come in the same sorted key order. So the rules
        // built from keys() line up with byPosition entry by entry.
        const PositionalRules positional(rules, row.keys());

        QVariantMap byName = row;
        QVariantList byPosition = row.values();
        // The cut lists collect, through apply's optional out parameter, the fields whose text was
        // cut to width.
        QStringList cutByName, cutByPosition, changedByName, changedByPosition;
        QString refusedByName, refusedByPosition;
        try {
            changedByName = rules.apply(byName, FieldRules::Post::Insert, &cutByName);
        } catch (const Error &e) {
            refusedByName = e.message();
        }
        try {
            changedByPosition = positional.apply(byPosition, FieldRules::Post::Insert, &cutByPosition);
        } catch (const Error &e) {
            refusedByPosition = e.message();
        }
        // When both calls refuse, their messages must match; when both accept, both strings stay
        // empty.
        QCOMPARE(refusedByPosition, refusedByName);
        // apply converts and cuts values in place, so the values are compared after the calls.
        QCOMPARE(byPosition, byName.values());
        QCOMPARE(changedByPosition, changedByName);
        QCOMPARE(cutByPosition, cutByName);
    }

    void datasetLabelsAndRequiredFields()
    {
        // A grade is required where classes are edited, though the table allows none.
        FieldRules rules(QStringLiteral("class_mst"));
        // setRequired adds a requirement on top of the table's own required fields.
        rules.setRequired(QStringLiteral("GAKUNEN"));
        // setLabel changes the name used in messages, so the refusal below quotes 組.
        rules.setLabel(QStringLiteral("CLASS"), QStringLiteral("組"));
        QVariantMap noGrade{{QStringLiteral("CLASS"), QStringLiteral("1")}};
        // Without GAKUNEN the insert is now refused.
        QVERIFY_THROWS_EXCEPTION(Error, rules.apply(noGrade, FieldRules::Post::Insert));
        try {
            QVariantMap noClass{{QStringLiteral("GAKUNEN"), 1}};
            rules.apply(noClass, FieldRules::Post::Insert);
            QFAIL("a class without its code was accepted");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("「組」は必ず入力してください。"));
        }
    }

    void recordOfATableModelMarksChangedFieldsGenerated()
    {
        // The server spells field names in lower case.
        QSqlRecord rec;
        // The fields are appended in lower case; apply must still find GAKUNEN and CLASS under
        // those names.
        for (const char *f : {"class_id", "gakunen", "class", "class_name"})
            rec.append(QSqlField(QString::fromLatin1(f)));
        rec.setValue(QStringLiteral("gakunen"), 3);
        rec.setValue(QStringLiteral("class"), QStringLiteral("1"));
        // Every field starts as not generated. This lets the checks below show that apply turns
        // the flag on only for the field it filled.
        for (int i = 0; i < rec.count(); ++i)
            rec.setGenerated(i, false);

        FieldRules(QStringLiteral("class_mst")).apply(rec, FieldRules::Post::Update);
        QCOMPARE(rec.value(QStringLiteral("class_name")).toString(), QStringLiteral("3-1"));
        QVERIFY(rec.isGenerated(QStringLiteral("class_name")));
        QVERIFY(!rec.isGenerated(QStringLiteral("gakunen")));
    }

    void typedValuesReadAsTheFieldType()
    {
        const TableDef &student = dataTable(QStringLiteral("student_mst"));
        // toFieldValue reads typed text as the field's type: full-width digits become an int,
        // empty text becomes null, and ISO date text becomes a QDate. The last argument is the
        // label used in errors.
        QCOMPARE(toFieldValue(*student.field(QStringLiteral("GAKUNEN")), QStringLiteral("３"), QStringLiteral("学年")), QVariant(3));
        QVERIFY(toFieldValue(*student.field(QStringLiteral("SEI")), QString(), QStringLiteral("姓")).isNull());
        QCOMPARE(toFieldValue(*student.field(QStringLiteral("BIRTHDAY")), QStringLiteral("2013-05-01"), QStringLiteral("生年月日")),
                 QVariant(QDate(2013, 5, 1)));
        try {
            // Kanji numerals are not read as numbers. The error is a Conversion Error and names
            // the label in brackets.
            toFieldValue(*student.field(QStringLiteral("GAKUNEN")), QStringLiteral("三"), QStringLiteral("学年"));
            QFAIL("a grade of 三 was read");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::Conversion);
            QVERIFY(e.message().contains(QStringLiteral("「学年」")));
        }
    }

    // Integer columns hold 32 bits: a larger number is refused with its range, never wrapped.
    void integersWithin32Bits_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");   // null: refused
        QTest::newRow("largest") << QVariant(QStringLiteral("2147483647")) << QVariant(2147483647);
        // -2147483647 - 1 spells the smallest 32-bit int without an out-of-range literal. The
        // full-width minus sign and digits are also read.
        QTest::newRow("smallest, full width") << QVariant(QStringLiteral("－２１４７４８３６４８")) << QVariant(-2147483647 - 1);
        QTest::newRow("one past") << QVariant(QStringLiteral("2147483648")) << QVariant();
        QTest::newRow("one below") << QVariant(QStringLiteral("-2147483649")) << QVariant();
        // Twenty digits, too many even for 64 bits, get the same range refusal as one past the
        // limit.
        QTest::newRow("more digits than 64 bits") << QVariant(QStringLiteral("99999999999999999999")) << QVariant();
        // A qlonglong of 2^32 that arrives as a number, not text, is range-checked too.
        QTest::newRow("wide number read from the engine") << QVariant(qlonglong(1) << 32) << QVariant();
    }
    void integersWithin32Bits()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        const FieldDef &field = *dataTable(QStringLiteral("tiku_mst")).field(QStringLiteral("ORD"));
        try {
            QCOMPARE(toFieldValue(field, value, QStringLiteral("表示順")), stored);
            QVERIFY2(!stored.isNull(), "accepted");
        } catch (const Error &e) {
            QVERIFY2(stored.isNull(), qPrintable(e.message()));
            QCOMPARE(e.kind(), Error::Kind::Conversion);
            // The message gives the 32-bit range and repeats the input through value.toString().
            QCOMPARE(e.message(), QStringLiteral("「表示順」には -2147483648 から 2147483647 までの整数を入力してください（入力：%1）。")
                                      .arg(value.toString()));
        }
    }

    // The caption is the district name, two blanks, the group number and 班.
    void walkingGroupCaption_data()
    {
        QTest::addColumn<QVariant>("district");
        QTest::addColumn<QVariant>("group");
        QTest::addColumn<QString>("caption");
        QTest::newRow("東 10") << QVariant(QStringLiteral("東")) << QVariant(QStringLiteral("10")) << "東  10班";
        QTest::newRow("中央 3") << QVariant(QStringLiteral("中央")) << QVariant(QStringLiteral("3")) << "中央  3班";
    }
    void walkingGroupCaption()
    {
        QFETCH(QVariant, district);
        QFETCH(QVariant, group);
        QFETCH(QString, caption);
        QCOMPARE(pelmora::walkingGroupCaption(district, group), caption);
    }

    void pupilCaptionForPickLists()
    {
        // The caption is grade-class, then the family and given names, separated by single blanks.
        QCOMPARE(pupilCaption(3, QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎")),
                 QStringLiteral("3-1 山田 太郎"));
    }

    // Hours are shown without a leading zero and minutes always with two digits. A null time is
    // shown as empty text.
    void meetingTimeShownAsHourMinute_data()
    {
        QTest::addColumn<QVariant>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("07:30") << QVariant(QTime(7, 30)) << "7:30";
        QTest::newRow("07:05") << QVariant(QTime(7, 5)) << "7:05";
        QTest::newRow("12:00") << QVariant(QTime(12, 0)) << "12:00";
        QTest::newRow("null") << Null << "";
    }
    void meetingTimeShownAsHourMinute()
    {
        QFETCH(QVariant, time);
        QFETCH(QString, shown);
        QCOMPARE(meetingTimeText(time), shown);
    }

    // refused marks input that must throw a Conversion Error naming 集合時刻. Empty text or an
    // untouched input mask gives a null QTime with no error.
    void meetingTimeTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");   // null: no time
        QTest::addColumn<bool>("refused");
        QTest::newRow("7:30") << "7:30" << QTime(7, 30) << false;
        QTest::newRow("07:30") << "07:30" << QTime(7, 30) << false;
        // A mask's _ placeholder before the digit is ignored.
        QTest::newRow("mask blank first") << "_7:30" << QTime(7, 30) << false;
        QTest::newRow("full width") << "７：３０" << QTime(7, 30) << false;
        QTest::newRow("empty") << "" << QTime() << false;
        QTest::newRow("untouched mask") << "__:__" << QTime() << false;
        QTest::newRow("hour 25") << "25:00" << QTime() << true;
        QTest::newRow("minute 60") << "7:60" << QTime() << true;
        // Minutes need two digits, so 7:3 is refused rather than read as 7:03.
        QTest::newRow("one minute digit") << "7:3" << QTime() << true;
        QTest::newRow("words") << "朝7時" << QTime() << true;
    }
    void meetingTimeTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        QFETCH(bool, refused);
        try {
            QCOMPARE(parseMeetingTime(typed), time);
            QVERIFY2(!refused, "a wrong time was read");
        } catch (const Error &e) {
            QVERIFY2(refused, qPrintable(e.message()));
            QCOMPARE(e.kind(), Error::Kind::Conversion);
            QVERIFY(e.message().contains(QStringLiteral("集合時刻")));
        }
    }

    void enrolmentLines()
    {
        // With no prefix the two lines keep rows that moved in on or before :SDATE and moved out
        // on or after it. A NULL date counts as no move.
        QCOMPARE(idioms::enrolledOnLines(),
                 (QStringList{QStringLiteral("AND ((MOVEIN_DATE IS NULL) OR MOVEIN_DATE <= :SDATE)"),
                              QStringLiteral("AND ((MOVEOUT_DATE IS NULL) OR MOVEOUT_DATE >= :SDATE)")}));
        // A prefix gives the same lines whether or not it carries its trailing dot.
        QCOMPARE(idioms::enrolledOnLines(QStringLiteral("S")), idioms::enrolledOnLines(QStringLiteral("S.")));
        QCOMPARE(idioms::enrolledOnLines(QStringLiteral("S")).first(),
                 QStringLiteral("AND ((S.MOVEIN_DATE IS NULL) OR S.MOVEIN_DATE <= :SDATE)"));
        // enrolledOnParams binds the given date to :SDATE.
        QCOMPARE(idioms::enrolledOnParams(QDate(2009, 4, 1)).value(QStringLiteral(":SDATE")), QVariant(QDate(2009, 4, 1)));
    }

    void gradeRangeBySchoolKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("top");   // 0: unknown kind
        QTest::newRow("小学校") << "小学校" << 6;
        QTest::newRow("中学校") << "中学校" << 3;
        QTest::newRow("other text") << "中等教育学校" << 0;
    }
    void gradeRangeBySchoolKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, top);
        // topGrade knows only the two kinds of school listed here. Any other text gives no value,
        // shown here as 0.
        QCOMPARE(idioms::topGrade(kind).value_or(0), top);
        // For a known kind the line bounds GAKUNEN from 1 to the top grade, so 6 gives BETWEEN 1
        // AND 6.
        if (top)
            QCOMPARE(idioms::gradeRangeLine(top), QStringLiteral("AND GAKUNEN BETWEEN 1 AND %1").arg(top));
    }

    void likeKeywordEscaped()
    {
        // likeEscaped puts a backslash before %, _ and the backslash itself. likeContaining
        // escapes the text and wraps it in %. likeCondition adds ESCAPE '\' so the database reads
        // those backslashes as escapes.
        QCOMPARE(idioms::likeEscaped(QStringLiteral("100%_a\\b")), QStringLiteral("100\\%\\_a\\\\b"));
        QCOMPARE(idioms::likeContaining(QStringLiteral("山_")), QStringLiteral("%山\\_%"));
        QCOMPARE(idioms::likeCondition(QStringLiteral("SEI"), QStringLiteral(":K")), QStringLiteral("SEI LIKE :K ESCAPE '\\'"));
    }
};

// Unlike the era tests, these tests run with a QCoreApplication instance.
QTEST_GUILESS_MAIN(TestRulesFields)
#include "tst_rules_fields.moc"

/*
 * Builds two pupil rosters as spreadsheets from the pupils of chosen grades. healthRosterGrades
 * gives the grade choices for a school kind, and chosen() turns the ticks into a list of grades.
 * healthRosterSql and healthRosterParams build a query with one placeholder per grade, and
 * healthRosterPupils runs it for a day. The two book functions then lay the pupils out, one row
 * each, in their own column layouts.
 */
#include "exchange/export/HealthRosters.h"
#include "exchange/export/HealthRostersTexts.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/rules/QueryIdioms.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "text/KanaWidth.h"

#include <QSqlQuery>
#include <QStringList>

namespace pelmora::exchange {

using namespace healthRostersTexts;

QList<int> HealthRosterGrades::chosen() const
{
    // A grade counts only when it is both shown and ticked; grades above topGrade are never looked
    // at.
    QList<int> grades;
    for (int g = 1; g <= topGrade; ++g) {
        if (shown[g - 1] && ticked[g - 1])
            grades << g;
    }
    // When nothing is ticked, every grade up to topGrade is taken.
    if (grades.isEmpty()) {
        for (int g = 1; g <= topGrade; ++g)
            grades << g;
    }
    return grades;
}

HealthRosterGrades healthRosterGrades(const QString &schoolKind)
{
    HealthRosterGrades g;
    // Indexes are the grade less one. An elementary school ticks grades 4 and 6; a junior high
    // school offers grades 1 to 3, hides 4 to 6 and ticks grade 2. Any other kind keeps the
    // defaults.
    if (schoolKind == idioms::ElementarySchool) {
        g.ticked[3] = g.ticked[5] = true;
    } else if (schoolKind == idioms::JuniorHighSchool) {
        g.topGrade = 3;
        for (int i = 3; i < 6; ++i)
            g.shown[i] = false;
        g.ticked[1] = true;
    }
    return g;
}

QString healthRosterSql(qsizetype gradeCount)
{
    // One placeholder per grade: only the count shapes the text.
    QStringList grades;
    // Two grades give "WHERE S.GAKUNEN IN (:G0, :G1)", and healthRosterParams binds the same
    // names.
    for (qsizetype i = 0; i < gradeCount; ++i)
        grades << QStringLiteral(":G%1").arg(i);
    // With no grades the list becomes IN (NULL), which matches no row, so the text stays valid
    // SQL.
    if (grades.isEmpty())
        grades << QStringLiteral("NULL");
    // SUPPORT_NAME is filled only when the pupil's grade and class have no regular class record.
    QStringList lines{
        QStringLiteral("SELECT S.GAKUNEN, S.CLASS, S.BANGOU, S.SEI, S.MEI, S.SEI_YOMI, S.MEI_YOMI, S.SEX, S.BIRTHDAY,"),
        QStringLiteral("CASE WHEN C.GAKUNEN IS NULL THEN K.CLASS_NAME END AS SUPPORT_NAME"),
        QStringLiteral("FROM student_mst S"),
        QStringLiteral("LEFT JOIN class_mst C ON S.GAKUNEN = C.GAKUNEN AND S.CLASS = C.CLASS"),
        // A pupil of a special-support class keeps the real grade; the class
        // record is the one of grade 9 with the pupil's class code.
        QStringLiteral("LEFT JOIN class_mst K ON K.GAKUNEN = 9 AND S.CLASS = K.CLASS"),
        QStringLiteral("WHERE S.GAKUNEN IN (%1)").arg(grades.join(QStringLiteral(", "))),
        // A pupil whose class has no class record at all is on neither roster.
        QStringLiteral("AND (C.GAKUNEN IS NOT NULL OR K.GAKUNEN IS NOT NULL)"),
    };
    lines << idioms::enrolledOnLines(QStringLiteral("S"));
    // STUDENT_ID keeps pupils without a number in the same order on both engines.
    lines << QStringLiteral("ORDER BY S.GAKUNEN, S.CLASS, S.BANGOU, S.STUDENT_ID");
    return lines.join(u'\n');
}

QVariantMap healthRosterParams(const QList<int> &grades, const QDate &day)
{
    QVariantMap params = idioms::enrolledOnParams(day);
    for (qsizetype i = 0; i < grades.size(); ++i)
        params.insert(QStringLiteral(":G%1").arg(i), grades.at(i));
    return params;
}

QList<HealthRosterPupil> healthRosterPupils(DataSession &session, const QList<int> &grades, const QDate &day)
{
    QList<HealthRosterPupil> pupils;
    if (grades.isEmpty())
        return pupils;
    QSqlQuery q = session.exec(healthRosterSql(grades.size()), healthRosterParams(grades, day));
    while (nextRow(q)) {
        HealthRosterPupil p;
        // Positions follow the SELECT list. Position 9 is SUPPORT_NAME, which is null for a pupil
        // of a regular class and so gives an empty string.
        p.grade = q.value(0).toInt();
        p.classCode = q.value(1).toString();
        // The number is kept as a QVariant, so a pupil without one stays blank in the books.
        p.bangou = q.value(2);
        p.sei = q.value(3).toString();
        p.mei = q.value(4).toString();
        p.seiYomi = q.value(5).toString();
        p.meiYomi = q.value(6).toString();
        p.boy = q.value(7).toBool();
        p.birthday = q.value(8).toDate();
        p.supportClassName = q.value(9).toString();
        pupils << p;
    }
    return pupils;
}

int examinerBirthYear(const QDate &birthday)
{
    // The examiners' roster format takes the birth year as a 平成 year, so
    // it is the Gregorian year less 1988 for every pupil, also for one born
    // in 令和 (2019 gives 31). Their software reads it that way; keep it.
    return birthday.year() - 1988;
}

namespace {

QString number(const QVariant &value)
{
    // A null number gives empty text rather than 0.
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

// Katakana, then half width, as the examiners' system reads names.
QString halfWidthKana(const QString &reading)
{
    return text::toHalfWidth(text::hiraganaToKatakana(reading));
}

void rule(SpreadsheetBook &book, std::initializer_list<int> edges)
{
    // Draws a continuous line on each edge of the range selected last, so a range is selected
    // before each call.
    for (const int edge : edges)
        ExcelSetBorder(book, edge, LineContinuous);
}

} // namespace

SpreadsheetBook associationRosterBook(const QString &schoolName, const QList<HealthRosterPupil> &pupils)
{
    SpreadsheetBook book = ExcelNewBook();
    for (int c = 0; c < 8; ++c) {
        ExcelSetCell(book, 1, c + 1, QString::fromUtf8(AssociationHeadings[c]));
        ExcelSetColumnWidth(book, c, AssociationWidths[c]);
    }
    // The school name goes only in column 1 of the first pupil row.
    ExcelSetCell(book, 2, 1, schoolName);

    int row = 2;
    for (const HealthRosterPupil &p : pupils) {
        // Column 2 stays empty for a pupil of a regular class.
        if (!p.supportClassName.isEmpty())
            ExcelSetCell(book, row, 2, p.supportClassName);
        ExcelSetCell(book, row, 3, QString::number(p.grade));
        ExcelSetCell(book, row, 4, p.classCode);
        ExcelSetCell(book, row, 5, number(p.bangou));
        ExcelSetCell(book, row, 6, QString::fromUtf8(p.boy ? Male : Female));
        ExcelSetCell(book, row, 7, halfWidthKana(p.seiYomi) + u' ' + halfWidthKana(p.meiYomi));
        ExcelSetCell(book, row, 8, p.sei + u' ' + p.mei);
        ++row;
    }

    const int n = int(pupils.size());
    // The ruled range runs from the heading row to the last pupil row; with no pupils, only the
    // headings are ruled.
    ExcelSelectRange(book, 1, 0, n + 1, 7);
    rule(book, {EdgeTop, EdgeBottom, EdgeLeft, EdgeRight, InsideHorizontal, InsideVertical});
    ExcelCenterRange(book, 1, 1, n + 1, 8);
    ExcelSelectCell(book, 1, 1);
    return book;
}

SpreadsheetBook musculoskeletalRosterBook(const QString &schoolName, const QList<HealthRosterPupil> &pupils)
{
    SpreadsheetBook book = ExcelNewBook();
    // Row 1 holds the two titles, each merged across its columns, and row 2 holds the eleven
    // headings, so the pupils start at row 3.
    ExcelSetCell(book, 1, 1, QString::fromUtf8(MotorTitle));
    ExcelSetCell(book, 1, 9, QString::fromUtf8(MotorBirthdayTitle));
    for (int c = 0; c < 11; ++c) {
        ExcelSetCell(book, 2, c + 1, QString::fromUtf8(MotorHeadings[c]));
        ExcelSetColumnWidth(book, c, MotorWidths[c]);
    }
    ExcelMergeRange(book, 1, 0, 1, 2);
    ExcelMergeRange(book, 1, 8, 1, 10);

    // Names and readings are joined with a full-width space here, where the other book uses a
    // half-width one.
    const QString blank = QStringLiteral("　");
    int row = 3;
    for (const HealthRosterPupil &p : pupils) {
        ExcelSetCell(book, row, 1, schoolName);
        ExcelSetCell(book, row, 3, QString::number(p.grade));
        ExcelSetCell(book, row, 4, p.classCode);
        ExcelSetCell(book, row, 5, number(p.bangou));
        // Sex is written as a code: 1 for a boy, 2 otherwise.
        ExcelSetCell(book, row, 6, p.boy ? QStringLiteral("1") : QStringLiteral("2"));
        ExcelSetCell(book, row, 7, p.sei + blank + p.mei);
        ExcelSetCell(book, row, 8, text::hiraganaToKatakana(p.seiYomi) + blank + text::hiraganaToKatakana(p.meiYomi));
        // A pupil without a valid birthday keeps the three birthday cells empty.
        if (p.birthday.isValid()) {
            ExcelSetCell(book, row, 9, QString::number(examinerBirthYear(p.birthday)));
            ExcelSetCell(book, row, 10, QString::number(p.birthday.month()));
            ExcelSetCell(book, row, 11, QString::number(p.birthday.day()));
        }
        ++row;
    }

    const int n = int(pupils.size());
    ExcelSelectRange(book, 1, 8, 1, 10);
    rule(book, {EdgeTop, EdgeBottom, EdgeLeft, EdgeRight, InsideVertical});
    // Rules the headings and every pupil row, rows 2 to n + 2.
    ExcelSelectRange(book, 2, 0, n + 2, 10);
    rule(book, {EdgeTop, EdgeBottom, EdgeLeft, EdgeRight, InsideHorizontal, InsideVertical});
    ExcelCenterRange(book, 1, 1, 2, 11);
    ExcelSelectCell(book, 1, 1);
    return book;
}

} // namespace pelmora::exchange

/*
 * Builds the MJK export's data lines. One query joins each enrolled pupil to household, address
 * and district, and each row becomes 31 CSV values appended straight into a single QString. starts
 * records where each line begins, plus one final end offset. LineWriter adds the separating commas
 * and csvValue quoting as values arrive, so no per-line list is built.
 */
#include "exchange/export/MjkExportLines.h"

#include "data/engine/DataSession.h"
#include "data/era/TEraConv.h"
#include "data/rules/QueryIdioms.h"
#include "exchange/CsvValueWriter.h"
#include "exchange/MjkColumns.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace pelmora::exchange {

namespace {

// All selects grades 1 to :TOP and TopGradeOnly selects :TOP alone; both bind :TOP from
// options.topGrade. The LEFT JOINs keep pupils with no household, address or district, whose
// columns then come back null and are written empty. STUDENT_ID last fixes the order of pupils
// sharing a grade, class and number.
QString exportSql(ExportGrades grades)
{
    QStringList lines{
        QStringLiteral("SELECT S.STUDENT_ID, S.SEI, S.SEI_YOMI, S.MEI, S.MEI_YOMI, S.NENDO, S.BIRTHDAY, S.GAKUNEN,"),
        QStringLiteral(" S.CLASS, S.BANGOU, S.SEX, S.HOGOSYA_ID, S.BROTHER_ORDER, P.HOGOSYA, P.MOTHER, P.TIKU_ID,"),
        QStringLiteral(" P.ZIPCODE, P.ADDRESS AS BANTI, P.ADDRESS2, P.TEL1, P.TEL2, A.ADDRESS AS AZA, T.TIKU"),
        QStringLiteral("FROM student_mst S"),
        QStringLiteral("LEFT JOIN parent_mst P ON P.PARENT_ID = S.HOGOSYA_ID"),
        QStringLiteral("LEFT JOIN address_mst A ON P.ZIPCODE = A.ZIPCODE"),
        QStringLiteral("LEFT JOIN tiku_mst T ON P.TIKU_ID = T.TIKU_ID"),
        grades == ExportGrades::All ? QStringLiteral("WHERE S.GAKUNEN BETWEEN 1 AND :TOP")
                                    : QStringLiteral("WHERE S.GAKUNEN = :TOP"),
    };
    // Adds the enrolled-on-day condition for alias S; its parameters come from enrolledOnParams in
    // mjkExportLines.
    lines << idioms::enrolledOnLines(QStringLiteral("S"));
    lines << QStringLiteral("ORDER BY S.GAKUNEN, S.CLASS, S.BANGOU, S.STUDENT_ID");
    return lines.join(u'\n');
}

QString textOf(const QVariant &v)
{
    // A null column becomes an empty value rather than the text of a null variant.
    return v.isNull() ? QString() : v.toString();
}

// One line: values joined by commas as they come, with no list of their own.
class LineWriter
{
public:
    // The writer appends into a string it does not own, so it must not outlive it. m_first drops
    // the comma before the first value. end() does not reset m_first, so one writer serves one
    // line, and mjkExportLines makes a new one per row.
    explicit LineWriter(QString &text) : m_text(text) {}

    LineWriter &operator<<(const QString &value)
    {
        if (!m_first)
            m_text += u',';
        m_first = false;
        m_text += csvValue(value);
        return *this;
    }
    void end() { m_text += QStringLiteral("\r\n"); }

private:
    QString &m_text;
    bool m_first = true;
};

} // namespace

QString zipcodeWithHyphen(const QString &zipcode)
{
    // "1234567" becomes "123-4567"; a code of three characters or fewer is returned unchanged.
    if (zipcode.size() <= 3)
        return zipcode;
    return zipcode.left(3) + u'-' + zipcode.mid(3);
}

MjkExportLines mjkExportLines(DataSession &session, const MjkExportOptions &options)
{
    QVariantMap params = idioms::enrolledOnParams(options.referenceDate);
    params.insert(QStringLiteral(":TOP"), options.topGrade);
    QSqlQuery q = session.exec(exportSql(options.grades), params);
    const QSqlRecord rec = q.record();
    // Indexes are looked up once by name, so the per-row reads do not depend on the select list's
    // order.
    auto col = [&](const char *name) { return rec.indexOf(QString::fromLatin1(name)); };
    const int id = col("STUDENT_ID"), sei = col("SEI"), seiYomi = col("SEI_YOMI"), mei = col("MEI"),
              meiYomi = col("MEI_YOMI"), nendo = col("NENDO"), birthday = col("BIRTHDAY"), grade = col("GAKUNEN"),
              classCode = col("CLASS"), bangou = col("BANGOU"), sex = col("SEX"), household = col("HOGOSYA_ID"),
              brotherOrder = col("BROTHER_ORDER"), hogosya = col("HOGOSYA"), mother = col("MOTHER"),
              tikuId = col("TIKU_ID"), zipcode = col("ZIPCODE"), banti = col("BANTI"), address2 = col("ADDRESS2"),
              tel1 = col("TEL1"), tel2 = col("TEL2"), aza = col("AZA"), tiku = col("TIKU");

    MjkExportLines out;
    while (nextRow(q)) {
        auto text = [&](int c) { return textOf(q.value(c)); };
        // The offset is recorded before the line is written. The append after the loop closes the
        // last line, so with no rows starts is [0] and count() is 0.
        out.starts.append(int(out.text.size()));
        LineWriter line(out.text);
        line << text(id) << text(sei) << text(seiYomi) << text(mei) << text(meiYomi);
        // The year column is NENDO less mjk::HeiseiOffset; a null NENDO gives an empty value.
        line << (q.value(nendo).isNull() ? QString() : QString::number(q.value(nendo).toInt() - mjk::HeiseiOffset));
        const QDate born = q.value(birthday).toDate();
        // A null or invalid birthday still writes four empty values so the later columns stay in
        // place.
        if (born.isValid()) {
            const TEraConv era(born);
            line << era.eraName().left(1) << QString::number(era.eraYear()) << QString::number(era.month())
                 << QString::number(era.day());
        } else {
            line << QString() << QString() << QString() << QString();
        }
        line << text(grade) << text(classCode) << text(bangou);
        // A true SEX gives "1"; false or null gives "2".
        line << (q.value(sex).toBool() ? QStringLiteral("1") : QStringLiteral("2"));
        // 氏２ is left empty, and 保護者１ is the household's HOGOSYA.
        line << QString() << text(hogosya);
        const QString motherName = text(mother);
        // 保護者２ is the pupil's family name, a full-width space and the mother's given name; the
        // import's motherOf splits it back at that space. No mother gives an empty value.
        line << (motherName.isEmpty() ? QString() : text(sei) + QStringLiteral("　") + motherName);
        // HOGOSYA_ID is written as 保護者コード, and again as the start of 児童コード followed directly by
        // BROTHER_ORDER: household "120" and order "2" give "1202".
        line << text(tikuId) << text(tiku) << QString() << zipcodeWithHyphen(text(zipcode)) << text(aza)
             << text(banti) << text(address2) << text(tel1) << text(tel2) << text(household) << QString()
             << QString() << QString() << text(household) + text(brotherOrder);
        line.end();
    }
    out.starts.append(int(out.text.size()));
    return out;
}

} // namespace pelmora::exchange

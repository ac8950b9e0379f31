/*
 * Builds each row as a QVariantMap of default values, lays caller-given columns over it and
 * inserts it through the shared DataSession. Methods returning int pass the key column to insert
 * and convert the id it gives back, so later rows can point at it. The others return the builder
 * for chaining. A class with a teacher named and a pupil without a household each insert the row
 * they depend on first.
 */
#include "TestSchool.h"

#include "data/engine/DataSession.h"

namespace pelmora::test {

namespace {

// Later keys win: a key in more replaces the default of that name, and any other key is added.
void overlay(QVariantMap &row, const QVariantMap &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        row.insert(it.key(), it.value());
}

} // namespace

TestSchool &TestSchool::facts(const QString &kind, const QString &name, const QVariantMap &more)
{
    // Every default here, SCHOOL_ID included, can be replaced through more.
    QVariantMap row{{QStringLiteral("SCHOOL_ID"), 131016},
                    {QStringLiteral("SCHOOL_NAME"), name},
                    {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")},
                    {QStringLiteral("ADDRESS"), QStringLiteral("千代田1-1")},
                    {QStringLiteral("TEL"), QStringLiteral("03-0000-0000")},
                    {QStringLiteral("FAX"), QStringLiteral("03-0000-0001")},
                    {QStringLiteral("PRINCIPAL"), QStringLiteral("校長")},
                    {QStringLiteral("KIND"), kind}};
    overlay(row, more);
    m_session.insert(QStringLiteral("school_mst"), row);
    return *this;
}

TestSchool &TestSchool::staff(const QString &id, const QString &name)
{
    m_session.insert(QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), id}, {QStringLiteral("NAME"), name}});
    return *this;
}

TestSchool &TestSchool::classRoom(int grade, const QString &code, const QString &name, const QString &teacher)
{
    // Without a name the class is called grade-code, e.g. grade 2 and code 1 give 2-1.
    QVariantMap columns{{QStringLiteral("CLASS_NAME"),
                         name.isEmpty() ? QStringLiteral("%1-%2").arg(QString::number(grade), code) : name}};
    if (!teacher.isEmpty()) {
        // Ids are counted per TestSchool object: its first named teacher gets T1, the next T2.
        const QString staffId = QStringLiteral("T%1").arg(++m_teachers);
        staff(staffId, teacher);
        columns.insert(QStringLiteral("TANNIN"), staffId);
    }
    // Hands over to the map overload, so the teacher's staff row exists before the class row that
    // names it.
    return classRoom(grade, code, columns);
}

TestSchool &TestSchool::classRoom(int grade, const QString &code, const QVariantMap &columns)
{
    QVariantMap row{{QStringLiteral("GAKUNEN"), grade}, {QStringLiteral("CLASS"), code}};
    overlay(row, columns);
    m_session.insert(QStringLiteral("class_mst"), row, QStringLiteral("CLASS_ID"));
    return *this;
}

TestSchool &TestSchool::pupils(int grade, const QString &classCode, int count, bool boys, int firstBangou)
{
    for (int i = 0; i < count; ++i) {
        // Numbers run on from firstBangou and name and reading carry them: three boys from 5 give
        // 男5/お5, 男6/お6 and 男7/お7.
        const int bangou = firstBangou + i;
        Pupil p;
        p.grade = grade;
        p.classCode = classCode;
        p.bangou = bangou;
        p.boy = boys;
        p.mei = (boys ? QStringLiteral("男") : QStringLiteral("女")) + QString::number(bangou);
        p.meiYomi = (boys ? QStringLiteral("お") : QStringLiteral("め")) + QString::number(bangou);
        pupil(p);
    }
    return *this;
}

int TestSchool::household(const QVariantMap &fields)
{
    QVariantMap row{{QStringLiteral("HOGOSYA"), QStringLiteral("山田 一郎")}, {QStringLiteral("SEI"), QStringLiteral("山田")}};
    overlay(row, fields);
    return m_session.insert(QStringLiteral("parent_mst"), row, QStringLiteral("PARENT_ID")).toInt();
}

int TestSchool::pupil(const Pupil &p)
{
    // With nendo 0 the year is 2026 - grade + 1, so grade 3 gives 2024. With household 0 a default
    // parent_mst row is inserted first and its id is used.
    QVariantMap row{{QStringLiteral("NENDO"), p.nendo > 0 ? p.nendo : 2026 - p.grade + 1},
                    {QStringLiteral("GAKUNEN"), p.grade},
                    {QStringLiteral("CLASS"), p.classCode},
                    {QStringLiteral("BANGOU"), p.bangou},
                    {QStringLiteral("SEI"), p.sei},
                    {QStringLiteral("MEI"), p.mei},
                    {QStringLiteral("SEI_YOMI"), p.seiYomi},
                    {QStringLiteral("MEI_YOMI"), p.meiYomi},
                    {QStringLiteral("BIRTHDAY"), p.birthday},
                    {QStringLiteral("SEX"), p.boy},
                    {QStringLiteral("HOGOSYA_ID"), p.household > 0 ? p.household : household()}};
    // A column here is added only when its value is set, so an unset date or empty text leaves it
    // out of the insert altogether.
    const auto optional = [&row](const char *field, const QVariant &value, bool present) {
        if (present)
            row.insert(QString::fromLatin1(field), value);
    };
    optional("KOURYU_CLASS", p.kouryuClass, !p.kouryuClass.isEmpty());
    optional("MOVEIN_DATE", p.moveIn, p.moveIn.isValid());
    optional("MOVEOUT_DATE", p.moveOut, p.moveOut.isValid());
    optional("BIRTH_ORDER", p.birthOrder, p.birthOrder.isValid());
    optional("BROTHER_ORDER", p.brotherOrder, p.brotherOrder.isValid());
    // Counts as set when its text form is non-empty, so 0 is written but a null or empty value is
    // not.
    optional("BROTHERS", p.brothers, !p.brothers.toString().isEmpty());
    optional("CLUB_ID", p.clubId, p.clubId.isValid());
    // Applied last, so more can override any column set above.
    overlay(row, p.more);
    return m_session.insert(QStringLiteral("student_mst"), row, QStringLiteral("STUDENT_ID")).toInt();
}

int TestSchool::district(const QString &name, const QVariantMap &more)
{
    QVariantMap row{{QStringLiteral("TIKU"), name}};
    overlay(row, more);
    return m_session.insert(QStringLiteral("tiku_mst"), row, QStringLiteral("TIKU_ID")).toInt();
}

int TestSchool::walkingGroup(int districtId, const QString &district, const QString &han, const QVariantMap &more)
{
    QVariantMap row{{QStringLiteral("TOUKOU_TIKUID"), districtId}, {QStringLiteral("TOUKOU_TIKU"), district},
                    {QStringLiteral("TOUKOU_HAN"), han}};
    overlay(row, more);
    return m_session.insert(QStringLiteral("toukou_mst"), row, QStringLiteral("TOUKOU_ID")).toInt();
}

int TestSchool::club(const QString &name)
{
    return m_session.insert(QStringLiteral("club_mst"), {{QStringLiteral("CLUB"), name}}, QStringLiteral("CLUB_ID")).toInt();
}

int TestSchool::cleaningGroup(const QString &name, const QString &teacher, const QString &meetingPlace,
                              const QString &area)
{
    QVariantMap row{{QStringLiteral("HANNAME"), name}};
    // Empty texts leave their column out of the row.
    const auto put = [&row](const char *field, const QString &value) {
        if (!value.isEmpty())
            row.insert(QString::fromLatin1(field), value);
    };
    put("TEACHER", teacher);
    put("SYUUGOU", meetingPlace);
    put("BASYO", area);
    return m_session.insert(QStringLiteral("seisou_mst"), row, QStringLiteral("SEISOU_ID")).toInt();
}

int TestSchool::cleaningRole(const QString &name)
{
    return m_session.insert(QStringLiteral("seisouyaku_mst"), {{QStringLiteral("SEISOUYAKU"), name}},
                            QStringLiteral("YAKU_ID")).toInt();
}

} // namespace pelmora::test

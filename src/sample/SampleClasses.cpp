/*
 * Turns the imported pupils into a staffed school: the school row, staff with made-up names, one
 * class row per class the pupils are in, and the move of a few pupils into the special-support
 * class. Classes are always read from student_mst and ordered by before, so class rows and their
 * teachers follow grade and class number. moveToSupportClass has to run first for the support
 * class to get a row, because addSchoolStaffAndClasses only adds it when pupils are already in it.
 */
#include "sample/SampleClasses.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"
#include "sample/SampleNames.h"
#include "sample/SampleRows.h"
#include "data/engine/QueryRows.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace pelmora::sample {

namespace {

// A special-support class has at most eight pupils.
constexpr int SupportClassSize = 8;

struct ClassKey
{
    int grade = 0;
    QString code;
};

// Grades in order, class codes by their number ("2" before "10").
bool before(const ClassKey &a, const ClassKey &b)
{
    // Length is compared before text, so numeric codes sort in number order: "9" (length 1) comes
    // before "10" (length 2). Codes of the same length compare as strings.
    if (a.grade != b.grade)
        return a.grade < b.grade;
    if (a.code.size() != b.code.size())
        return a.code.size() < b.code.size();
    return a.code < b.code;
}

// The classes the pupils are in; the special-support class last, as grade 9.
QList<ClassKey> classesOfPupils(DataSession &session)
{
    // The support class is read like any other class but set aside. It is appended after sorting
    // as grade 9, whatever GAKUNEN its pupils carry.
    QSqlQuery q = session.exec(
        QStringLiteral("SELECT DISTINCT GAKUNEN, CLASS FROM student_mst WHERE CLASS IS NOT NULL AND CLASS <> ''"));
    QList<ClassKey> classes;
    bool support = false;
    while (nextRow(q)) {
        const QString code = q.value(1).toString();
        if (code == SupportClass)
            support = true;
        else
            classes.append({q.value(0).toInt(), code});
    }
    std::sort(classes.begin(), classes.end(), before);
    if (support)
        classes.append({9, SupportClass});
    return classes;
}

// Staff numbers 000001, 000002, … in the order the staff is added; no two
// share a name.
class StaffList
{
public:
    StaffList(DataSession &session, quint32 seed) : m_session(session), m_rng(seed) {}

    // Redraws until the name is new, so the set's size after insertion is the new member's count;
    // the third call gives "000003". A caller passing name gets the drawn name back, which is how
    // the principal's name reaches the school row.
    QString add(QString *name = nullptr)
    {
        QString drawn;
        do
            drawn = personName(m_rng);
        while (m_names.contains(drawn));
        m_names.insert(drawn);
        if (name)
            *name = drawn;
        const QString id = QStringLiteral("%1").arg(m_names.size(), 6, 10, QLatin1Char('0'));
        addRow(m_session, QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), id}, {QStringLiteral("NAME"), drawn}});
        return id;
    }
    int size() const { return int(m_names.size()); }

private:
    DataSession &m_session;
    QRandomGenerator m_rng;
    QSet<QString> m_names;
};

void addSchoolRow(DataSession &session, int topGrade, const QString &principal)
{
    // Top grade 3 writes the junior high row; any other value writes the elementary row.
    const bool juniorHigh = topGrade == 3;
    addRow(session, QStringLiteral("school_mst"),
           {{QStringLiteral("SCHOOL_ID"), juniorHigh ? 131029 : 131019},
            {QStringLiteral("SCHOOL_NAME"), juniorHigh ? QStringLiteral("見本中学校") : QStringLiteral("見本小学校")},
            {QStringLiteral("ZIPCODE"), QStringLiteral("1020071")},
            {QStringLiteral("ADDRESS"), QStringLiteral("東京都千代田区富士見9-9-9")},
            {QStringLiteral("TEL"), QStringLiteral("03-0000-1234")},
            {QStringLiteral("FAX"), QStringLiteral("03-0000-1235")},
            {QStringLiteral("PRINCIPAL"), principal},
            {QStringLiteral("KIND"), juniorHigh ? idioms::JuniorHighSchool : idioms::ElementarySchool}});
}

} // namespace

SampleStaffing addSchoolStaffAndClasses(DataSession &session, int topGrade, quint32 seed)
{
    StaffList staff(session, seed);
    QString principal;
    // The principal and vice-principal are added first and hold 000001 and 000002. Class teachers
    // follow in class order, then the nurse and the clerk.
    staff.add(&principal);
    staff.add();   // the vice-principal
    addSchoolRow(session, topGrade, principal);

    SampleStaffing result;
    for (const ClassKey &c : classesOfPupils(session)) {
        QVariantMap row{{QStringLiteral("GAKUNEN"), c.grade}, {QStringLiteral("CLASS"), c.code},
                        {QStringLiteral("TANNIN"), staff.add()}};
        // Only the support class gets a name and a second teacher.
        if (c.code == SupportClass) {
            row.insert(QStringLiteral("CLASS_NAME"), QStringLiteral("なかよし学級"));
            row.insert(QStringLiteral("FUKUTAN1"), staff.add());
        }
        addRow(session, QStringLiteral("class_mst"), row, QStringLiteral("CLASS_ID"));
        ++result.classes;
    }
    staff.add();   // the school nurse
    staff.add();   // the office clerk
    // Counts every staff member added: with 18 classes plus a support class, 2 + 19 + 1 + 2 = 24.
    result.staff = staff.size();
    return result;
}

int moveToSupportClass(DataSession &session, int every)
{
    // Returns one row per ordinary class with its highest BANGOU. Taking that pupil leaves numbers
    // 1 to n−1 without a gap.
    QSqlQuery q = session.exec(QStringLiteral("SELECT GAKUNEN, CLASS, MAX(BANGOU) FROM student_mst "
                                              "WHERE CLASS IS NOT NULL AND CLASS <> '' AND CLASS <> :S "
                                              "GROUP BY GAKUNEN, CLASS"),
                               {{QStringLiteral(":S"), SupportClass}});
    QList<std::pair<ClassKey, int>> lastPupils;
    while (nextRow(q))
        lastPupils.append({{q.value(0).toInt(), q.value(1).toString()}, q.value(2).toInt()});
    std::sort(lastPupils.begin(), lastPupils.end(), [](const auto &a, const auto &b) { return before(a.first, b.first); });

    int moved = 0;
    // Steps through the sorted classes every `every` places, treating zero or less as 1, and stops
    // at eight pupils. With 18 classes and every 4, it takes indexes 0, 4, 8, 12 and 16: five
    // pupils.
    for (qsizetype i = 0; i < lastPupils.size() && moved < SupportClassSize; i += std::max(1, every)) {
        const auto &[c, bangou] = lastPupils.at(i);
        // KOURYU_CLASS = CLASS reads the old class within the same UPDATE, before CLASS changes.
        // GAKUNEN is left as it is, and ++moved numbers the support class 1, 2, … in grade order.
        session.exec(QStringLiteral("UPDATE student_mst SET KOURYU_CLASS = CLASS, CLASS = :S, BANGOU = :N "
                                    "WHERE GAKUNEN = :G AND CLASS = :C AND BANGOU = :B"),
                     {{QStringLiteral(":S"), SupportClass}, {QStringLiteral(":N"), ++moved},
                      {QStringLiteral(":G"), c.grade}, {QStringLiteral(":C"), c.code}, {QStringLiteral(":B"), bangou}});
    }
    return moved;
}

} // namespace pelmora::sample

#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pelmora {
class DataSession;
}

namespace pelmora::test {

// A pupil of a test school; what is not given takes a plain value.
struct Pupil
{
    int household = 0;   // 0: a household of its own
    int grade = 1;
    QVariant classCode = QStringLiteral("1");   // a null one leaves the pupil without a class
    int bangou = 1;
    bool boy = true;
    QString sei = QStringLiteral("山田");
    QString mei = QStringLiteral("太郎");
    QString seiYomi = QStringLiteral("やまだ");
    QString meiYomi = QStringLiteral("たろう");
    QDate birthday = QDate(2016, 5, 1);
    int nendo = 0;   // 0: the year that makes `grade` the grade of school year 2026
    QString kouryuClass;
    QDate moveIn;
    QDate moveOut;
    QVariant birthOrder;
    QVariant brotherOrder;
    QVariant brothers;
    QVariant clubId;
    QVariantMap more;   // further student_mst columns
};

// The one way tests seed a register: school facts, staff, classes,
// households, pupils, districts, walking groups and clubs, written through
// the data layer (DataSession::insert, bound parameters) into the tables of
// an open session. Adds that nothing refers to chain; adds of rows that
// others point at return the new id.
//   TestSchool school(session);
//   school.facts(QStringLiteral("小学校")).classRoom(1, QStringLiteral("1"), {}, QStringLiteral("佐藤 花子"));
//   const int h = school.household();
//   school.pupil({.household = h, .grade = 2, .boy = false, .mei = QStringLiteral("花子")});
class TestSchool
{
public:
    explicit TestSchool(DataSession &session) : m_session(session) {}

    // school_mst: 千代田小学校 of the given kind ("小学校", "中学校"); `more`
    // overrides any column.
    TestSchool &facts(const QString &kind, const QString &name = QStringLiteral("千代田小学校"),
                      const QVariantMap &more = {});
    TestSchool &staff(const QString &id, const QString &name);
    // A class; its teacher gets a staff row of her own when named.
    TestSchool &classRoom(int grade, const QString &code, const QString &name = {}, const QString &teacher = {});
    // A class row of grade, code and `columns` alone: no name made up, no teacher added.
    TestSchool &classRoom(int grade, const QString &code, const QVariantMap &columns);
    // `count` pupils numbered from `firstBangou`, readings made distinct.
    TestSchool &pupils(int grade, const QString &classCode, int count, bool boys, int firstBangou = 1);

    // parent_mst: 山田 一郎; `fields` add or override columns.
    int household(const QVariantMap &fields = {});
    int pupil(const Pupil &pupil);
    int district(const QString &name, const QVariantMap &more = {});
    int walkingGroup(int districtId, const QString &district, const QString &han = QStringLiteral("1班"),
                     const QVariantMap &more = {});
    int club(const QString &name);
    // seisou_mst and seisouyaku_mst rows; empty texts are stored as no value.
    int cleaningGroup(const QString &name, const QString &teacher = {}, const QString &meetingPlace = {},
                      const QString &area = {});
    int cleaningRole(const QString &name);

    DataSession &session() { return m_session; }

private:
    DataSession &m_session;
    int m_teachers = 0;
};

} // namespace pelmora::test

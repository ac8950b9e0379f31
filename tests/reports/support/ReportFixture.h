#pragma once

#include <QDate>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pelmora {

class DataSession;
class PageContent;

namespace test {

// A pupil of a fixture school; what is not given takes a plain value.
struct PupilFixture
{
    int grade = 1;
    QString classCode = QStringLiteral("1");
    int bangou = 1;
    bool boy = true;
    QString sei = QStringLiteral("山田");
    QString mei = QStringLiteral("太郎");
    QString seiYomi = QStringLiteral("やまだ");
    QString meiYomi = QStringLiteral("たろう");
    QDate birthday = QDate(2016, 5, 1);
    int household = 0; // 0: a household of its own
    QString kouryuClass;
    QDate moveIn;
    QDate moveOut;
    QVariant brotherOrder;
    QString brothers;
    QVariant clubId;
};

// Rows of a small school for the report tests, written straight into the
// tables of a fresh database.
class ReportFixture
{
public:
    explicit ReportFixture(DataSession &session) : m_session(session) {}

    void addSchool(const QString &kind, const QString &name = QStringLiteral("千代田小学校"));
    // A class with its teacher (a staff row is added when a name is given).
    void addClass(int grade, const QString &code, const QString &name = {}, const QString &teacher = {});
    // A household; `fields` are parent_mst columns beyond the required ones.
    int addHousehold(const QVariantMap &fields = {});
    int addPupil(const PupilFixture &pupil);
    // `count` pupils numbered from `firstBangou`, readings made distinct.
    void addPupils(int grade, const QString &classCode, int count, bool boys, int firstBangou = 1);
    int addDistrict(const QString &name);
    int addWalkingGroup(int districtId, const QString &name);
    int addClub(const QString &name);

private:
    DataSession &m_session;
    int m_staff = 0;
};

// The texts a page prints inside `area`, in reading order: line by line
// (texts on one baseline), left to right, lines separated by "|" and the
// blanks left out, since spread text comes out a character at a time.
QString textIn(const PageContent &page, const QRectF &area);
// Whether any rule of the page runs inside `area`.
bool hasRulesIn(const PageContent &page, const QRectF &area);
// Texts that print over one another on one baseline, or are cut at their
// box, as "text at x, y" lines; empty when every text stands whole and apart.
QStringList overprintedOrCutTexts(const PageContent &page);

} // namespace test
} // namespace pelmora

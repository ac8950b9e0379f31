/*
 * Fills a DataSession with the rows of a small school and inspects the pages a report lays out.
 * ReportFixture holds only the session reference and a teacher counter. Each add method builds one
 * QVariantMap of fixed column values plus its arguments and inserts it into one table. The methods
 * that return an int hand back the insert's value, so tests can link rows, such as a household
 * into a pupil or a district into a walking group. addPupils goes through addPupil, which makes a
 * fresh household through addHousehold when none is given; the free functions read a PageContent.
 */
#include "ReportFixture.h"

#include "data/engine/DataSession.h"
#include "reports/engine/PageContent.h"

#include <QFontMetricsF>
#include <QMap>

#include <algorithm>

namespace pelmora::test {

void ReportFixture::addSchool(const QString &kind, const QString &name)
{
    m_session.insert(QStringLiteral("school_mst"),
                     {{QStringLiteral("SCHOOL_ID"), 131016}, {QStringLiteral("SCHOOL_NAME"), name},
                      {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")}, {QStringLiteral("ADDRESS"), QStringLiteral("千代田1-1")},
                      {QStringLiteral("TEL"), QStringLiteral("03-0000-0000")}, {QStringLiteral("FAX"), QStringLiteral("03-0000-0001")},
                      {QStringLiteral("PRINCIPAL"), QStringLiteral("校長")}, {QStringLiteral("KIND"), kind}});
}

void ReportFixture::addClass(int grade, const QString &code, const QString &name, const QString &teacher)
{
    // Without a name the class is named from grade and code: grade 3 with code "2" gives "3-2".
    QVariantMap row{{QStringLiteral("GAKUNEN"), grade},
                    {QStringLiteral("CLASS"), code},
                    {QStringLiteral("CLASS_NAME"), name.isEmpty() ? QStringLiteral("%1-%2").arg(grade).arg(code) : name}};
    if (!teacher.isEmpty()) {
        // Each named teacher gets a new staff row, T1, T2 and so on in call order, even when the
        // name repeats; the class row points at it through TANNIN.
        const QString staffId = QStringLiteral("T%1").arg(++m_staff);
        m_session.insert(QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), staffId}, {QStringLiteral("NAME"), teacher}});
        row.insert(QStringLiteral("TANNIN"), staffId);
    }
    m_session.insert(QStringLiteral("class_mst"), row, QStringLiteral("CLASS_ID"));
}

int ReportFixture::addHousehold(const QVariantMap &fields)
{
    QVariantMap row{{QStringLiteral("HOGOSYA"), QStringLiteral("山田 一郎")}, {QStringLiteral("SEI"), QStringLiteral("山田")}};
    // QMap::insert of a whole map overwrites keys already present, so `fields` can replace the
    // default HOGOSYA or SEI as well as add columns.
    row.insert(fields);
    return m_session.insert(QStringLiteral("parent_mst"), row, QStringLiteral("PARENT_ID")).toInt();
}

int ReportFixture::addPupil(const PupilFixture &p)
{
    // NENDO is worked out from the grade against 2026: grade 1 gives 2026, grade 6 gives 2021 and
    // grade 0 gives 2027. When household is 0 or less, addHousehold runs while this map is built,
    // so a parent_mst row is inserted before the student row.
    QVariantMap row{{QStringLiteral("NENDO"), 2026 - p.grade + 1},
                    {QStringLiteral("GAKUNEN"), p.grade},
                    {QStringLiteral("CLASS"), p.classCode},
                    {QStringLiteral("BANGOU"), p.bangou},
                    {QStringLiteral("SEI"), p.sei},
                    {QStringLiteral("MEI"), p.mei},
                    {QStringLiteral("SEI_YOMI"), p.seiYomi},
                    {QStringLiteral("MEI_YOMI"), p.meiYomi},
                    {QStringLiteral("BIRTHDAY"), p.birthday},
                    {QStringLiteral("SEX"), p.boy},
                    {QStringLiteral("HOGOSYA_ID"), p.household > 0 ? p.household : addHousehold()}};
    // Optional columns go into the row only when set, so an empty string or an invalid date or
    // variant leaves the column out instead of storing an empty value.
    const auto optional = [&row](const char *field, const QVariant &value, bool present) {
        if (present)
            row.insert(QString::fromLatin1(field), value);
    };
    optional("KOURYU_CLASS", p.kouryuClass, !p.kouryuClass.isEmpty());
    optional("MOVEIN_DATE", p.moveIn, p.moveIn.isValid());
    optional("MOVEOUT_DATE", p.moveOut, p.moveOut.isValid());
    optional("BROTHER_ORDER", p.brotherOrder, p.brotherOrder.isValid());
    optional("BROTHERS", p.brothers, !p.brothers.isEmpty());
    optional("CLUB_ID", p.clubId, p.clubId.isValid());
    return m_session.insert(QStringLiteral("student_mst"), row, QStringLiteral("STUDENT_ID")).toInt();
}

void ReportFixture::addPupils(int grade, const QString &classCode, int count, bool boys, int firstBangou)
{
    for (int i = 0; i < count; ++i) {
        PupilFixture p;
        p.grade = grade;
        p.classCode = classCode;
        p.bangou = firstBangou + i;
        p.boy = boys;
        // MEI and MEI_YOMI carry the number, so pupils from one call differ in name and reading:
        // with firstBangou 1 and boys, the third pupil is 男3 with reading お3.
        p.mei = (boys ? QStringLiteral("男") : QStringLiteral("女")) + QString::number(p.bangou);
        p.meiYomi = QStringLiteral("%1%2").arg(boys ? QStringLiteral("お") : QStringLiteral("め")).arg(p.bangou);
        addPupil(p);
    }
}

int ReportFixture::addDistrict(const QString &name)
{
    return m_session.insert(QStringLiteral("tiku_mst"), {{QStringLiteral("TIKU"), name}}, QStringLiteral("TIKU_ID")).toInt();
}

int ReportFixture::addWalkingGroup(int districtId, const QString &name)
{
    return m_session
        .insert(QStringLiteral("toukou_mst"),
                {{QStringLiteral("TOUKOU_TIKUID"), districtId}, {QStringLiteral("TOUKOU_TIKU"), name},
                 {QStringLiteral("TOUKOU_HAN"), QStringLiteral("1班")}},
                QStringLiteral("TOUKOU_ID"))
        .toInt();
}

int ReportFixture::addClub(const QString &name)
{
    return m_session.insert(QStringLiteral("club_mst"), {{QStringLiteral("CLUB"), name}}, QStringLiteral("CLUB_ID")).toInt();
}

QString textIn(const PageContent &page, const QRectF &area)
{
    // Keys are the baseline y times ten, rounded: 123.44 gives 1234 and 123.46 gives 1235, so they
    // fall on different lines. QMap's ascending keys put the lines top to bottom.
    QMap<qint64, std::vector<const TextOp *>> lines; // baseline in tenths of a pixel → texts
    // The pointers kept in lines point into this local vector, so it has to outlive every use of
    // them below.
    std::vector<TextOp> texts = page.opsOf<TextOp>();
    for (const TextOp &op : texts) {
        if (area.contains(op.baseline))
            lines[qRound64(op.baseline.y() * 10)].push_back(&op);
    }
    QStringList out;
    for (auto &line : lines) {
        std::sort(line.begin(), line.end(), [](const TextOp *a, const TextOp *b) { return a->baseline.x() < b->baseline.x(); });
        QString text;
        for (const TextOp *op : line)
            text += op->text;
        // Both the ASCII space and the ideographic space are dropped. A line made only of blanks
        // still adds an empty part, which leaves two bars side by side in the result.
        text.remove(u' ');
        text.remove(u'　');
        out << text;
    }
    return out.join(u'|');
}

bool hasRulesIn(const PageContent &page, const QRectF &area)
{
    for (const LineOp &op : page.opsOf<LineOp>()) {
        // Only each rule's midpoint is tested, so a rule that crosses the area but has its center
        // outside is not counted.
        if (area.contains(op.line.center()))
            return true;
    }
    return false;
}

QStringList overprintedOrCutTexts(const PageContent &page)
{
    const auto where = [](const TextOp &op) {
        return QStringLiteral("%1 at %2, %3").arg(op.text).arg(op.baseline.x()).arg(op.baseline.y());
    };
    struct Extent
    {
        qreal left, right;
        const TextOp *op;
    };
    QStringList faults;
    QMap<qint64, std::vector<Extent>> lines; // baseline in tenths of a pixel
    const std::vector<TextOp> texts = page.opsOf<TextOp>();
    for (const TextOp &op : texts) {
        if (!op.clip.isNull())
            faults << QStringLiteral("cut: ") + where(op);
        // Qt counts the letter spacing after the last character too.
        const qreal width = QFontMetricsF(op.font).horizontalAdvance(op.text) - op.font.letterSpacing();
        lines[qRound64(op.baseline.y() * 10)].push_back({op.baseline.x(), op.baseline.x() + width, &op});
    }
    for (auto &line : lines) {
        std::sort(line.begin(), line.end(), [](const Extent &a, const Extent &b) { return a.left < b.left; });
        // Every map entry got an extent when it was created, so front() has one.
        const Extent *reach = &line.front(); // the text that reaches furthest right so far
        for (size_t i = 1; i < line.size(); ++i) {
            // A half-pixel overlap is allowed: if the reaching text ends at 40, a text starting at
            // 39.6 passes and one starting at 39.4 is reported.
            if (line[i].left < reach->right - 0.5)
                faults << QStringLiteral("over: ") + where(*line[i].op) + QStringLiteral(" on ") + where(*reach->op);
            // reach moves only to a text that ends further right, so a short text inside a long
            // one does not hide a later text that overlaps the long one.
            if (line[i].right > reach->right)
                reach = &line[i];
        }
    }
    return faults;
}

} // namespace pelmora::test

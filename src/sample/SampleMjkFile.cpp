/*
 * Generates the bytes of a made-up MJK pupil file. It makes households with guardians, addresses
 * and phones, then children for each household, then classes and attendance numbers. After the
 * header, it writes one CP932 CSV line per pupil, each ended by CRLF. Every random choice comes
 * from the one QRandomGenerator that Generator seeds from the options. Classes must be assigned
 * before lines are written, since line reads classCode, bangou and role.
 */
#include "sample/SampleMjkFile.h"

#include "data/era/EraFormat.h"
#include "data/era/TEraConv.h"
#include "data/schema/SeedRows.h"
#include "exchange/CsvValueWriter.h"
#include "exchange/MjkColumns.h"
#include "exchange/export/MjkExportLines.h"
#include "sample/SampleNames.h"
#include "text/Cp932.h"
#include "text/KanaWidth.h"

#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace pelmora::sample {

namespace {

using namespace pelmora::exchange;

// The most pupils a class holds: a grade of 100 is split into three classes.
constexpr int ClassSize = 35;

// District numbers are positions in this list plus one; line indexes it with district − 1.
const char16_t *const Districts[] = {u"神田北", u"神田南", u"番町", u"富士見", u"飯田橋",
                                     u"神保町", u"小川町", u"岩本町", u"大手町", u"麹町"};

// The 44 columns of an MJK pupil file, in the order MJK writes them.
QStringList header()
{
    const QStringView names[] = {
        mjk::Sei, mjk::SeiYomi, mjk::Mei, mjk::MeiYomi, mjk::Nyunen, mjk::Gakunen, mjk::Kumi, mjk::Bangou,
        mjk::Seibetsu, mjk::Era, mjk::EraYear, mjk::Month, mjk::Day, mjk::TikuNo, mjk::Tiku, mjk::ToukouTikuCode,
        mjk::ToukouTiku, mjk::ToukouHan, mjk::Yakuinmei, mjk::Uji2, mjk::Uji2Yomi, mjk::Father, mjk::FatherYomi,
        mjk::Mother, mjk::MotherYomi, mjk::Zipcode, mjk::Banti, mjk::Apartment, mjk::Tel, mjk::TelName,
        mjk::Renraku, mjk::RenrakuName, mjk::Renraku2, mjk::Renraku2Name, mjk::Youchien1, mjk::NyuenYear1,
        mjk::NyuenMonth1, mjk::SotsuenYear1, mjk::SotsuenMonth1, mjk::Youchien2, mjk::NyuenYear2, mjk::NyuenMonth2,
        mjk::SotsuenYear2, mjk::SotsuenMonth2,
    };
    QStringList out;
    for (QStringView name : names)
        out << name.toString();
    return out;
}

// One household: its guardians, address and phones are shared by all its children. district,
// areaCode and group fill the district and walking-group columns.
struct Family
{
    Name surname{};
    QString father, fatherYomi, mother, motherYomi, uji2, uji2Yomi;
    QString zipcode, banti, apartment, tel, renraku, renraku2;
    int district = 1, areaCode = 0, group = 1;
};

// One pupil. family indexes m_families, and classCode, bangou and role stay empty until
// assignClasses runs.
struct Child
{
    int family = 0;
    Name given{};
    bool boy = true;
    int grade = 1;
    QDate birthday;
    QString classCode, role;
    int bangou = 0;
};

class Generator
{
public:
    explicit Generator(const SampleMjkOptions &o)
        : m_o(o), m_rng(o.seed), m_zipcodes(seedPostalCodes())
    {
        // A school year of zero or less means the school year of today's date.
        if (m_o.schoolYear <= 0)
            m_o.schoolYear = schoolYearOf(QDate::currentDate());
    }

    QByteArray make();

private:
    // True when a draw from 0–99 falls below percent: chance(60) holds for draws 0–59.
    bool chance(int percent) { return int(m_rng.bounded(100)) < percent; }

    Family makeFamily(int index);
    void addChildren(int family, int count);
    void assignClasses();
    QStringList line(const Child &c);
    QString phone(const QString &area, int serial) const;

    SampleMjkOptions m_o;
    QRandomGenerator m_rng;
    QList<QPair<QString, QString>> m_zipcodes;
    QList<Family> m_families;
    QList<Child> m_children;
    QSet<QString> m_pupilKeys;   // 姓, 名 and birth date identify a pupil: keep them apart
};

// 7919 shares no factor with 90000000, so distinct serials below 90000000 give distinct n. Serial
// 1 gives n = 12150, which becomes "03-1001-2150". The offsets callers add keep home, mobile and
// work numbers apart.
QString Generator::phone(const QString &area, int serial) const
{
    // A permutation of the serial: unique numbers that do not look counted.
    const qlonglong n = (qlonglong(serial) * 7919 + 4231) % 90000000;
    return QStringLiteral("%1-%2-%3")
        .arg(area)
        .arg(1000 + n / 10000)
        .arg(n % 10000, 4, 10, QLatin1Char('0'));
}

Family Generator::makeFamily(int index)
{
    Family f;
    f.surname = pick(m_rng, familyNames());
    // One draw sets the guardians: 0–71 both parents, 72–85 the mother only, 86–91 the father
    // only, and 92–99 the father plus a grandparent in uji2.
    const int guardian = m_rng.bounded(100);
    if (guardian < 86) {
        const Name &mother = pick(m_rng, girlNames());
        f.mother = mother.text();
        f.motherYomi = mother.reading();
    }
    if (guardian < 72 || guardian >= 86) {
        const Name &father = pick(m_rng, boyNames());
        f.father = father.text();
        f.fatherYomi = father.reading();
    }
    if (guardian >= 92) {   // a grandparent is the registered guardian
        const Name &elder = pick(m_rng, elderNames());
        f.uji2 = f.surname.text() + u"　"_qs + elder.text();
        f.uji2Yomi = f.surname.reading() + u"　"_qs + elder.reading();
    }

    // The district follows the postal code's position in the seeded list, so families with the
    // same postal code share a district. The area code is the district times ten plus 1 or 2: 31
    // or 32 for district 3.
    const int zip = m_rng.bounded(int(m_zipcodes.size()));
    f.zipcode = m_zipcodes.at(zip).first;
    f.district = zip % int(std::size(Districts)) + 1;
    f.areaCode = f.district * 10 + 1 + m_rng.bounded(2);
    // One walking group per 300 pupils, and at least two: 600 pupils give groups 1 and 2.
    const int groups = std::max(2, int(m_o.pupils / 300));
    f.group = 1 + m_rng.bounded(groups);

    f.banti = QStringLiteral("%1丁目%2-%3").arg(1 + m_rng.bounded(5)).arg(1 + m_rng.bounded(20)).arg(1 + m_rng.bounded(30));
    if (chance(60))
        f.banti = text::toFullWidthAscii(f.banti);
    if (chance(15))
        f.apartment = QStringLiteral("%1 %2号").arg(chance(50) ? u"コーポ千代田"_qs : u"メゾン富士見"_qs)
                          .arg(text::toFullWidthAscii(QString::number(101 + m_rng.bounded(5) * 100 + m_rng.bounded(8))));
    // This overrides any apartment drawn above.
    if (chance(2))
        f.apartment = u"グリーンハイツ,Ｂ棟２０１"_qs;   // a comma: the value is written quoted

    // About one household in a hundred has no home phone. The offsets index, index + 500000 and
    // index + 900000 keep the three kinds of number apart.
    if (!chance(1))
        f.tel = phone(u"03"_qs, index);
    if (chance(70))
        f.renraku = phone(u"090"_qs, index + 500000);
    if (chance(30))
        f.renraku2 = phone(u"03"_qs, index + 900000);
    return f;
}

// Gives each child a different grade by taking shuffled grades in turn, so a household has at most
// topGrade children. With twins, the second child copies the first child's grade and birthday.
void Generator::addChildren(int family, int count)
{
    const Family &f = m_families.at(family);
    QList<int> grades;
    for (int g = 1; g <= m_o.topGrade; ++g)
        grades << g;
    std::shuffle(grades.begin(), grades.end(), m_rng);
    count = std::min(count, int(grades.size()));
    const bool twins = count >= 2 && chance(4);
    if (twins)
        grades[1] = grades[0];

    const int baseAge = m_o.topGrade == 3 ? 12 : 6;
    QSet<QString> givenInFamily;
    QDate twinBirthday;
    for (int i = 0; i < count; ++i) {
        Child c;
        c.family = family;
        c.grade = grades.at(i);
        // For school year Y, an elementary grade-1 pupil's birthday falls between 2 April of Y − 7
        // and 1 April of Y − 6; each grade higher moves this back a year.
        c.birthday = (twins && i == 1) ? twinBirthday
                                      : QDate(m_o.schoolYear - baseAge - c.grade, 4, 2).addDays(m_rng.bounded(365));
        twinBirthday = c.birthday;
        // Redraws sex and name until the given name is new in the household and the surname, name
        // and birthday are new in the file. After about 200 failed redraws, the last draw is kept
        // anyway.
        for (int tries = 0;; ++tries) {
            c.boy = chance(51);
            c.given = pick(m_rng, c.boy ? boyNames() : girlNames());
            const QString key = f.surname.text() + u'/' + c.given.text() + u'/' + c.birthday.toString(Qt::ISODate);
            if ((!givenInFamily.contains(c.given.text()) && !m_pupilKeys.contains(key)) || tries > 200) {
                givenInFamily.insert(c.given.text());
                m_pupilKeys.insert(key);
                break;
            }
        }
        m_children << c;
    }
}

// Shuffles each grade, then deals it round-robin into ceil(n / ClassSize) classes numbered from 1:
// 100 pupils give classes of 34, 33 and 33. Within a class, pupils are numbered by the reading of
// surname then given name, with the child's index breaking ties.
void Generator::assignClasses()
{
    QMap<int, QList<int>> byGrade;
    for (int i = 0; i < m_children.size(); ++i)
        byGrade[m_children.at(i).grade] << i;
    for (QList<int> &grade : byGrade) {
        std::shuffle(grade.begin(), grade.end(), m_rng);
        const int classes = int((grade.size() + ClassSize - 1) / ClassSize);
        QMap<int, QList<int>> byClass;
        for (int k = 0; k < grade.size(); ++k)
            byClass[k % classes + 1] << grade.at(k);
        for (auto it = byClass.begin(); it != byClass.end(); ++it) {
            QList<int> &members = it.value();
            std::sort(members.begin(), members.end(), [&](int a, int b) {
                const Child &x = m_children.at(a), &y = m_children.at(b);
                const QString kx = m_families.at(x.family).surname.reading() + x.given.reading();
                const QString ky = m_families.at(y.family).surname.reading() + y.given.reading();
                return kx != ky ? kx < ky : a < b;
            });
            const auto roles = ptaRoles();
            for (int n = 0; n < members.size(); ++n) {
                Child &c = m_children[members.at(n)];
                c.classCode = QString::number(it.key());
                c.bangou = n + 1;
            }
            // Four parents of each class hold a class PTA role.
            QList<int> holders = members;
            // A shuffled copy picks the holders, so roles do not follow attendance order. A class
            // of fewer than four fills only that many, and roles repeat when ptaRoles lists fewer
            // than four.
            std::shuffle(holders.begin(), holders.end(), m_rng);
            for (int r = 0; r < std::min<qsizetype>(4, holders.size()); ++r)
                m_children[holders.at(r)].role = QString::fromUtf16(roles[r % roles.size()]);
        }
    }
}

// Builds the 34 values in header order and appends the ten kindergarten columns. At a junior high,
// six years are taken off the entry year to reach elementary entry Y. Without a move, a pupil
// attends one kindergarten from Y − 3 (month 4) to Y (month 3). With a move, the first runs from Y
// − 5 to Y − 2 and the second from Y − 2 to Y. Years are written minus mjk::HeiseiOffset.
QStringList Generator::line(const Child &c)
{
    const Family &f = m_families.at(c.family);
    const TEraConv era(c.birthday);
    // The year a pupil entered the school, and the first school year of elementary school.
    const int entered = m_o.schoolYear - c.grade + 1;
    const int elementary = m_o.topGrade == 3 ? entered - 6 : entered;
    auto heisei = [](int year) { return QString::number(year - mjk::HeiseiOffset); };

    QString tel = f.tel;
    // Each child's line draws this anew, so siblings can show the same home number in different
    // widths.
    if (!tel.isEmpty() && chance(10))
        tel = text::toFullWidthAscii(tel);
    // The ten columns stay empty for the roughly 15 pupils in 100 who have no kindergarten.
    QStringList kinder(10);
    if (chance(85)) {
        const bool moved = chance(15);
        kinder[0] = QString::fromUtf16(pick(m_rng, kindergartens()));
        kinder[1] = heisei(elementary - (moved ? 5 : 3));
        kinder[2] = u"4"_qs;
        kinder[3] = heisei(moved ? elementary - 2 : elementary);
        kinder[4] = u"3"_qs;
        if (moved) {
            kinder[5] = QString::fromUtf16(pick(m_rng, kindergartens()));
            kinder[6] = heisei(elementary - 2);
            kinder[7] = u"4"_qs;
            kinder[8] = heisei(elementary);
            kinder[9] = u"3"_qs;
        }
    }
    // The area name is the district name plus 東 for an area code ending in 1 and 西 otherwise. Each
    // contact label is written only when its number is present.
    QStringList v{f.surname.text(), f.surname.reading(), c.given.text(), c.given.reading(), heisei(entered),
                  QString::number(c.grade), c.classCode, QString::number(c.bangou), c.boy ? u"男"_qs : u"女"_qs,
                  era.eraName().left(1), QString::number(era.eraYear()), QString::number(era.month()),
                  QString::number(era.day()), QString::number(f.district),
                  QString::fromUtf16(Districts[f.district - 1]), QString::number(f.areaCode),
                  QString::fromUtf16(Districts[f.district - 1]) + (f.areaCode % 10 == 1 ? u"東"_qs : u"西"_qs),
                  QString::number(f.group), c.role, f.uji2, f.uji2Yomi, f.father, f.fatherYomi,
                  f.mother, f.motherYomi, zipcodeWithHyphen(f.zipcode), f.banti, f.apartment, tel,
                  tel.isEmpty() ? QString() : u"自宅"_qs,
                  f.renraku, f.renraku.isEmpty() ? QString() : u"母携帯"_qs, f.renraku2,
                  f.renraku2.isEmpty() ? QString() : u"父勤務先"_qs};
    return v + kinder;
}

// Household sizes are capped at the pupils still wanted, and addChildren also caps them at
// topGrade, so the loop ends with exactly options.pupils children. Zero pupils give only the
// header line.
QByteArray Generator::make()
{
    // Children per household: 1 (45%), 2 (40%), 3 (12%), 4 (3%).
    while (m_children.size() < m_o.pupils) {
        const int draw = m_rng.bounded(100);
        const int wanted = draw < 45 ? 1 : draw < 85 ? 2 : draw < 97 ? 3 : 4;
        m_families << makeFamily(int(m_families.size()) + 1);
        addChildren(int(m_families.size()) - 1, std::min(wanted, int(m_o.pupils - m_children.size())));
    }
    assignClasses();

    QList<int> order;
    for (int i = 0; i < m_children.size(); ++i)
        order << i;
    // Lines go out by grade, class number and attendance number, comparing class codes as
    // integers.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const Child &x = m_children.at(a), &y = m_children.at(b);
        if (x.grade != y.grade)
            return x.grade < y.grade;
        if (x.classCode.toInt() != y.classCode.toInt())
            return x.classCode.toInt() < y.classCode.toInt();
        return x.bangou < y.bangou;
    });

    // Every line, header included, is encoded to CP932 and ended with CRLF.
    QByteArray out = text::encodeCp932(csvLine(header())) + "\r\n";
    for (int i : order)
        out += text::encodeCp932(csvLine(line(m_children.at(i)))) + "\r\n";
    return out;
}

} // namespace

// Each call builds a fresh Generator, so its draws start again from the options' seed.
QByteArray makeSampleMjkFile(const SampleMjkOptions &options)
{
    return Generator(options).make();
}

} // namespace pelmora::sample

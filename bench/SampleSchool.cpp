/*
 * Builds a seeded sample school in memory and writes it to the database. `make` first draws
 * households, then pupils tied to those households. It then splits each grade into classes of at
 * most 35 and gives each pupil an attendance number inside its class. `store` inserts households,
 * then pupils, then one staff row and one `class_mst` row for each distinct grade and class, all
 * in one transaction. Every value comes from a single `QRandomGenerator` drawn in a fixed order,
 * so the same arguments and seed always give the same school.
 */
#include "SampleSchool.h"

#include "data/engine/DataSession.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>

namespace pelmora {

namespace {

// Pairs a name's written form with its reading; both point at static literals, and `str` turns
// them into `QString` only when a value is stored.
struct Name
{
    const char16_t *kanji;
    const char16_t *yomi;
};

// `pick` draws uniformly from this list, so several households can share a family name.
const Name FamilyNames[] = {
    {u"佐藤", u"さとう"}, {u"鈴木", u"すずき"}, {u"高橋", u"たかはし"}, {u"田中", u"たなか"}, {u"伊藤", u"いとう"},
    {u"渡辺", u"わたなべ"}, {u"山本", u"やまもと"}, {u"中村", u"なかむら"}, {u"小林", u"こばやし"}, {u"加藤", u"かとう"},
    {u"吉田", u"よしだ"}, {u"山田", u"やまだ"}, {u"佐々木", u"ささき"}, {u"山口", u"やまぐち"}, {u"松本", u"まつもと"},
    {u"井上", u"いのうえ"}, {u"木村", u"きむら"}, {u"林", u"はやし"}, {u"斎藤", u"さいとう"}, {u"清水", u"しみず"},
    {u"山崎", u"やまざき"}, {u"森", u"もり"}, {u"池田", u"いけだ"}, {u"橋本", u"はしもと"}, {u"阿部", u"あべ"},
    {u"石川", u"いしかわ"}, {u"山下", u"やました"}, {u"中島", u"なかじま"}, {u"石井", u"いしい"}, {u"小川", u"おがわ"},
    {u"前田", u"まえだ"}, {u"岡田", u"おかだ"}, {u"長谷川", u"はせがわ"}, {u"藤田", u"ふじた"}, {u"後藤", u"ごとう"},
    {u"近藤", u"こんどう"}, {u"村上", u"むらかみ"}, {u"遠藤", u"えんどう"}, {u"青木", u"あおき"}, {u"髙橋", u"たかはし"},
};
const Name BoyNames[] = {
    {u"太郎", u"たろう"}, {u"健太", u"けんた"}, {u"翔太", u"しょうた"}, {u"大輝", u"だいき"}, {u"蓮", u"れん"},
    {u"悠真", u"ゆうま"}, {u"湊", u"みなと"}, {u"陽翔", u"はると"}, {u"樹", u"いつき"}, {u"大和", u"やまと"},
    {u"颯太", u"そうた"}, {u"悠人", u"ゆうと"}, {u"優斗", u"ゆうと"}, {u"拓海", u"たくみ"}, {u"翼", u"つばさ"},
    {u"海斗", u"かいと"}, {u"蒼", u"あおい"}, {u"律", u"りつ"}, {u"朝陽", u"あさひ"}, {u"一郎", u"いちろう"},
};
const Name GirlNames[] = {
    {u"花子", u"はなこ"}, {u"陽菜", u"ひな"}, {u"結衣", u"ゆい"}, {u"さくら", u"さくら"}, {u"美咲", u"みさき"},
    {u"葵", u"あおい"}, {u"凛", u"りん"}, {u"結菜", u"ゆいな"}, {u"芽依", u"めい"}, {u"紬", u"つむぎ"},
    {u"杏", u"あん"}, {u"莉子", u"りこ"}, {u"美月", u"みつき"}, {u"七海", u"ななみ"}, {u"彩花", u"あやか"},
    {u"楓", u"かえで"}, {u"心春", u"こはる"}, {u"﨑子", u"さきこ"}, {u"優奈", u"ゆうな"}, {u"千尋", u"ちひろ"},
};
const char *ZipCodes[] = {"1000001", "1000004", "1010021", "1010031", "1010032", "1010044", "1010047",
                          "1010051", "1010052", "1010062", "1020071", "1020072", "1020073", "1020083"};

template <typename T, size_t N>
const T &pick(QRandomGenerator &rng, const T (&list)[N])
{
    // `bounded(N)` returns 0 to N-1, so the index is always in range, and N comes from the array
    // type, so a list can grow without other changes.
    return list[rng.bounded(int(N))];
}

QString str(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

// Each draw below advances the one generator, so reordering or adding a draw changes every later
// value for the same seed.
SampleSchool SampleSchool::make(int householdCount, int pupilCount, int topGrade, int year, quint32 seed)
{
    QRandomGenerator rng(seed);
    SampleSchool school;
    // Household ids run from 1, one above the index in `households`; pupils keep the id, and
    // `store` writes it as `PARENT_ID`.
    for (int h = 1; h <= householdCount; ++h) {
        const Name &family = pick(rng, FamilyNames);
        const Name &father = pick(rng, BoyNames);
        const Name &mother = pick(rng, GirlNames);
        SampleHousehold hh;
        hh.id = h;
        hh.sei = str(family.kanji);
        hh.seiYomi = str(family.yomi);
        hh.father = str(father.kanji);
        hh.fatherYomi = str(father.yomi);
        hh.mother = str(mother.kanji);
        hh.motherYomi = str(mother.yomi);
        hh.zipcode = QString::fromLatin1(ZipCodes[rng.bounded(int(std::size(ZipCodes)))]);
        // The upper bound of `bounded` is exclusive, so the parts run 1–5, 1–29 and 1–19, giving
        // addresses such as "3丁目12-7".
        hh.address = QStringLiteral("%1丁目%2-%3").arg(rng.bounded(1, 6)).arg(rng.bounded(1, 30)).arg(rng.bounded(1, 20));
        // The middle group is 1000–9998; the last group is the household id modulo 10000 padded to
        // four digits, so household 7 ends in "0007".
        hh.tel = QStringLiteral("03-%1-%2").arg(rng.bounded(1000, 9999)).arg(h % 10000, 4, 10, QLatin1Char('0'));
        school.households << hh;
    }

    for (int p = 0; p < pupilCount; ++p) {
        // Every household gets a child first; the rest go to households at random.
        const SampleHousehold &hh = school.households.at(p < householdCount ? p : rng.bounded(householdCount));
        SamplePupil pupil;
        pupil.householdId = hh.id;
        pupil.boy = rng.bounded(2) == 0;
        const Name &given = pupil.boy ? pick(rng, BoyNames) : pick(rng, GirlNames);
        pupil.sei = hh.sei;
        pupil.seiYomi = hh.seiYomi;
        pupil.mei = str(given.kanji);
        pupil.meiYomi = str(given.yomi);
        // The upper bound is `topGrade + 1` because `bounded` excludes it, so grades run from 1
        // through `topGrade`.
        pupil.grade = rng.bounded(1, topGrade + 1);
        // For example, a grade-3 pupil in year 2026 gets `nendo` 2024.
        pupil.nendo = year - pupil.grade + 1;
        // Birthdays fall within 365 days from 2 April of `year - 6 - grade`; a grade-1 pupil in
        // 2026 is born on or after 2 April 2019.
        const QDate first(year - 6 - pupil.grade, 4, 2);
        pupil.birthday = first.addDays(rng.bounded(365));
        school.pupils << pupil;
    }

    // Classes of at most 35 in each grade, numbered boys first by reading.
    QMap<int, QList<SamplePupil *>> byGrade;
    // The pointers stay valid because nothing is appended to `school.pupils` after this point.
    for (SamplePupil &p : school.pupils)
        byGrade[p.grade] << &p;
    for (auto it = byGrade.begin(); it != byGrade.end(); ++it) {
        QList<SamplePupil *> &list = it.value();
        // The class count is the ceiling of size / 35: 35 pupils give 1 class, 36 give 2, and 80
        // give 3.
        const int classes = int((list.size() + 34) / 35);
        // Codes are dealt round-robin, so with 3 classes pupils 0, 3, 6… get "1", and class sizes
        // differ by at most one.
        for (int i = 0; i < list.size(); ++i)
            list[i]->classCode = QString::number(i % classes + 1);
        // Sorting brings each class code's pupils together, which the numbering loop below relies
        // on. Within a class, boys come before girls, then pupils are ordered by family plus given
        // reading.
        std::sort(list.begin(), list.end(), [](const SamplePupil *a, const SamplePupil *b) {
            if (a->classCode != b->classCode) return a->classCode < b->classCode;
            if (a->boy != b->boy) return a->boy;
            return a->seiYomi + a->meiYomi < b->seiYomi + b->meiYomi;
        });
        QString current;
        int n = 0;
        for (SamplePupil *p : list) {
            // The count restarts at 1 whenever the class code changes, so each class is numbered
            // 1, 2, 3… in sorted order.
            n = p->classCode == current ? n + 1 : 1;
            current = p->classCode;
            p->bangou = n;
        }
    }
    return school;
}

// Households are written before pupils because each pupil's `HOGOSYA_ID` carries a household's
// `PARENT_ID`.
void SampleSchool::store(DataSession &session) const
{
    Transaction t(session);
    QSqlDatabase db = session.database();

    QSqlQuery hq(db);
    hq.prepare(QStringLiteral("INSERT INTO parent_mst (PARENT_ID, HOGOSYA, HOGOSYA_YOMI, ZOKUGARA, SEI, FATHER, MOTHER, "
                              "SEI_YOMI, FATHER_YOMI, MOTHER_YOMI, ZIPCODE, ADDRESS, TEL1) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const SampleHousehold &h : households) {
        // The bind order must follow the column list above. `HOGOSYA` and its reading join family
        // name and father with a space, and `ZOKUGARA` is the same fixed value for every
        // household.
        for (const QVariant &v : {QVariant(h.id), QVariant(h.sei + QStringLiteral(" ") + h.father),
                                  QVariant(h.seiYomi + QStringLiteral(" ") + h.fatherYomi), QVariant(QStringLiteral("父")),
                                  QVariant(h.sei), QVariant(h.father), QVariant(h.mother), QVariant(h.seiYomi),
                                  QVariant(h.fatherYomi), QVariant(h.motherYomi), QVariant(h.zipcode),
                                  QVariant(h.address), QVariant(h.tel)})
            hq.addBindValue(v);
        session.exec(hq);
    }
    // Runs only after every explicit `PARENT_ID` above has been inserted.
    session.syncAutoIncrement(QStringLiteral("parent_mst"), QStringLiteral("PARENT_ID"));

    QSqlQuery pq(db);
    pq.prepare(QStringLiteral("INSERT INTO student_mst (NENDO, GAKUNEN, CLASS, BANGOU, SEI, MEI, SEI_YOMI, MEI_YOMI, "
                              "BIRTHDAY, SEX, HOGOSYA_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Used as a set of distinct (grade, class code) keys; the value is ignored. The map iterates
    // by grade, then by class code as a string.
    QMap<QPair<int, QString>, int> classes;
    for (const SamplePupil &p : pupils) {
        for (const QVariant &v : {QVariant(p.nendo), QVariant(p.grade), QVariant(p.classCode), QVariant(p.bangou),
                                  QVariant(p.sei), QVariant(p.mei), QVariant(p.seiYomi), QVariant(p.meiYomi),
                                  QVariant(p.birthday), QVariant(p.boy), QVariant(p.householdId)})
            pq.addBindValue(v);
        session.exec(pq);
        classes.insert(qMakePair(p.grade, p.classCode), 0);
    }

    int staff = 0;
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        // Staff ids count from 1 and are padded to four digits ("0001"). Each class gets its own
        // teacher as `TANNIN`, and `CLASS_NAME` reads like "2-1".
        const QString staffId = QStringLiteral("%1").arg(++staff, 4, 10, QLatin1Char('0'));
        session.insert(QStringLiteral("staff_mst"), {{QStringLiteral("STAFF_ID"), staffId},
                                                     {QStringLiteral("NAME"), QStringLiteral("教員 %1").arg(staff)}});
        session.insert(QStringLiteral("class_mst"),
                       {{QStringLiteral("GAKUNEN"), it.key().first}, {QStringLiteral("CLASS"), it.key().second},
                        {QStringLiteral("CLASS_NAME"), QStringLiteral("%1-%2").arg(it.key().first).arg(it.key().second)},
                        {QStringLiteral("TANNIN"), staffId}},
                       QStringLiteral("CLASS_ID"));
    }
    // The commit is the last step, so it runs only if every insert above returned without
    // throwing.
    t.commit();
}

} // namespace pelmora

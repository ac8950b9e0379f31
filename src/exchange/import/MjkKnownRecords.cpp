/*
 * Loads the keys of the records already in the five tables, so the import can tell which rows
 * would add a duplicate and find the ids of existing districts, walking groups, roles and
 * households. Each add method keeps the first id it sees for a key, and the queries order rows by
 * id, so the lowest id wins when stored rows share a key. Composite keys are joined with a unit
 * separator.
 */
#include "exchange/import/MjkKnownRecords.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>

namespace pelmora::exchange {

namespace {

// Separates the parts of a composite key; no stored text holds it.
constexpr QChar Separator = u'\x1F';

} // namespace

void MjkKnownRecords::load(DataSession &session)
{
    *this = MjkKnownRecords();

    QSqlQuery q = session.exec(QStringLiteral("SELECT TIKU_ID FROM tiku_mst"));
    while (nextRow(q))
        m_districts.insert(q.value(0).toInt());

    q = session.exec(QStringLiteral("SELECT TOUKOU_ID, TOUKOU_TIKUID, TOUKOU_HAN FROM toukou_mst ORDER BY TOUKOU_ID"));
    while (nextRow(q)) {
        // A walking group without a district id has nothing to be keyed by, so it is left out and
        // never matched.
        if (!q.value(1).isNull())
            addWalkingGroup(q.value(1).toInt(), q.value(2).toString(), q.value(0).toInt());
    }

    q = session.exec(QStringLiteral("SELECT YAKUIN_ID, YAKUINMEI FROM pta_mst ORDER BY YAKUIN_ID"));
    while (nextRow(q))
        addPtaRole(q.value(1).toString(), q.value(0).toInt());

    q = session.exec(QStringLiteral("SELECT PARENT_ID, TEL1, SEI, HOGOSYA, ZIPCODE, ADDRESS FROM parent_mst "
                                    "ORDER BY PARENT_ID"));
    while (nextRow(q)) {
        const int id = q.value(0).toInt();
        const QString tel = q.value(1).toString();
        // An empty TEL1 falls back to the name and address key, the same way import rows without a
        // telephone number are keyed.
        if (!tel.isEmpty())
            addHouseholdByTel(tel, id);
        else
            addHouseholdWithoutTel(withoutTelKey(q.value(2).toString(), q.value(3).toString(),
                                                 q.value(4).toString(), q.value(5).toString()),
                                   id);
    }

    // No ORDER BY here, since pupils are held in a set and carry no id.
    q = session.exec(QStringLiteral("SELECT SEI, MEI, BIRTHDAY FROM student_mst"));
    while (nextRow(q))
        addPupil(q.value(0).toString(), q.value(1).toString(), q.value(2).toDate());
}

QString MjkKnownRecords::groupKey(int areaCode, const QString &group)
{
    // For example, area code 3 and group "A" give "3", U+001F, "A".
    return QString::number(areaCode) + Separator + group;
}

int MjkKnownRecords::walkingGroup(int areaCode, const QString &group) const
{
    // A group that is not known gives 0.
    return m_walkingGroups.value(groupKey(areaCode, group));
}

void MjkKnownRecords::addWalkingGroup(int areaCode, const QString &group, int id)
{
    // The existing id is written back if there is one, so ids 5 and then 9 under the same key
    // leave 5.
    m_walkingGroups.insert(groupKey(areaCode, group), m_walkingGroups.value(groupKey(areaCode, group), id));
}

void MjkKnownRecords::addPtaRole(const QString &name, int id)
{
    if (!m_ptaRoles.contains(name))
        m_ptaRoles.insert(name, id);
}

void MjkKnownRecords::addHouseholdByTel(const QString &tel, int id)
{
    if (!m_householdsByTel.contains(tel))
        m_householdsByTel.insert(tel, id);
}

QString MjkKnownRecords::withoutTelKey(const QString &sei, const QString &hogosya, const QString &zipcode,
                                       const QString &address)
{
    return sei + Separator + hogosya + Separator + zipcode + Separator + address;
}

void MjkKnownRecords::addHouseholdWithoutTel(const QString &key, int id)
{
    if (!m_householdsWithoutTel.contains(key))
        m_householdsWithoutTel.insert(key, id);
}

QString MjkKnownRecords::pupilKey(const QString &sei, const QString &mei, const QDate &birthday)
{
    // An invalid date gives an empty string, so pupils without a birthday match on their name
    // alone.
    return sei + Separator + mei + Separator + birthday.toString(Qt::ISODate);
}

bool MjkKnownRecords::hasPupil(const QString &sei, const QString &mei, const QDate &birthday) const
{
    return m_pupils.contains(pupilKey(sei, mei, birthday));
}

void MjkKnownRecords::addPupil(const QString &sei, const QString &mei, const QDate &birthday)
{
    m_pupils.insert(pupilKey(sei, mei, birthday));
}

} // namespace pelmora::exchange

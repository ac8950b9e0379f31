#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

namespace pelmora {
class DataSession;
}

namespace pelmora::exchange {

// The keys by which the import recognises records that already exist, read
// once from the data tables at the start of a run and kept up to date as the
// run adds records. A lookup by key is the same test as an SQL equality on
// the stored values (exact text, case and width as stored); where several
// records share a key, the one with the lowest id is taken. Values from the
// file never reach SQL text.
class MjkKnownRecords
{
public:
    void load(DataSession &session);   // throws pelmora::Error

    bool hasDistrict(int tikuId) const { return m_districts.contains(tikuId); }
    void addDistrict(int tikuId) { m_districts.insert(tikuId); }

    // TOUKOU_ID of the group with this area code and group name, 0 when none.
    int walkingGroup(int areaCode, const QString &group) const;
    void addWalkingGroup(int areaCode, const QString &group, int id);

    int ptaRole(const QString &name) const { return m_ptaRoles.value(name); }
    void addPtaRole(const QString &name, int id);

    // PARENT_ID of the household with this TEL1 as stored, 0 when none.
    int householdByTel(const QString &tel) const { return m_householdsByTel.value(tel); }
    void addHouseholdByTel(const QString &tel, int id);

    // A household without a telephone number is known by its family name,
    // guardian, postal code and street address together, as stored.
    static QString withoutTelKey(const QString &sei, const QString &hogosya, const QString &zipcode,
                                 const QString &address);
    int householdWithoutTel(const QString &key) const { return m_householdsWithoutTel.value(key); }
    void addHouseholdWithoutTel(const QString &key, int id);

    // A pupil is the same pupil when family name, given name and birth date match.
    bool hasPupil(const QString &sei, const QString &mei, const QDate &birthday) const;
    void addPupil(const QString &sei, const QString &mei, const QDate &birthday);

private:
    static QString groupKey(int areaCode, const QString &group);
    static QString pupilKey(const QString &sei, const QString &mei, const QDate &birthday);

    QSet<int> m_districts;
    QHash<QString, int> m_walkingGroups;
    QHash<QString, int> m_ptaRoles;
    QHash<QString, int> m_householdsByTel;
    QHash<QString, int> m_householdsWithoutTel;
    QSet<QString> m_pupils;
};

} // namespace pelmora::exchange

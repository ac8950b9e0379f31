#pragma once

#include "records/HouseholdLookups.h"

#include <QUrl>
#include <functional>

class QLineEdit;
class QWidget;

namespace pelmora {

class DataSession;
class LookupCombo;
class NameEdit;
class RecordForm;

// The edits of a household (parent_mst) with their input modes and reading
// pairs; each window lays them out under its own labels. The place-name
// drop-down and the postal code edit both edit ZIPCODE.
struct HouseholdFields
{
    explicit HouseholdFields(QWidget *parent);

    void bind(RecordForm &form);   // to a form over a parent_mst dataset
    // Reads the pick lists of the drop-downs; a failed read is warned about
    // over `window` and leaves them empty.
    void loadLookups(DataSession &session, QWidget *window);
    // The place name of the postal code in the edit; empty when not listed.
    QString placeName() const;
    // Opens the web map of the address shown (place name, then the rest of
    // the address) with `open`; no address, or one with a character that
    // has no Shift_JIS form, is told over `window` instead.
    void openMap(const std::function<bool(const QUrl &)> &open, QWidget *window) const;

    NameEdit *hogosya;
    QLineEdit *hogosyaYomi;
    QLineEdit *zokugara;
    QLineEdit *parentId;   // shown only
    NameEdit *sei;
    QLineEdit *seiYomi;
    NameEdit *father;
    QLineEdit *fatherYomi;
    NameEdit *mother;
    QLineEdit *motherYomi;
    QLineEdit *zipcode;
    LookupCombo *place;
    QLineEdit *address;
    QLineEdit *address2;
    LookupCombo *district;
    LookupCombo *group;
    QLineEdit *tel[3];
    QLineEdit *telName[3];

    QList<NameEdit *> nameEdits() const { return {hogosya, sei, father, mother}; }

private:
    HouseholdLookups m_lookups;
};

} // namespace pelmora

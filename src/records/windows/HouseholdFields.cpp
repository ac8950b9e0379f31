/*
 * Builds the household edits under one parent widget, giving each its input mode and a minimum or
 * fixed width in full-width characters. bind then ties every edit to its parent_mst column on a
 * RecordForm. loadLookups fills the three drop-downs from HouseholdLookups and keeps the result in
 * m_lookups. placeName and openMap read that same m_lookups, so they know place names only after
 * loadLookups has run.
 */
#include "records/windows/HouseholdFields.h"
#include "records/windows/PanelParts.h"
#include "common/Error.h"
#include "data/rules/FieldValues.h"
#include "data/schema/DataTables.h"
#include "records/MapLink.h"
#include "records/windows/PanelTexts.h"
#include "widgets/InputMode.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"
#include "widgets/Prompts.h"
#include "widgets/RecordForm.h"

#include <QLineEdit>

namespace pelmora {

using namespace panelParts;

HouseholdFields::HouseholdFields(QWidget *parent)
{
    // nameWithReading creates the reading edit and stores it in hogosyaYomi through the reference,
    // so the width loops below see a real pointer.
    hogosya = nameWithReading(parent, hogosyaYomi);
    zokugara = edit(parent, InputMode::Japanese);
    parentId = shownEdit(parent);
    sei = nameWithReading(parent, seiYomi);
    father = nameWithReading(parent, fatherYomi);
    mother = nameWithReading(parent, motherYomi);
    zipcode = edit(parent, InputMode::Numbers);
    // The edit's length is capped at the typed width of parent_mst's ZIPCODE field, so it never
    // takes more characters than the column holds.
    zipcode->setMaxLength(typedWidth(*dataTable(QStringLiteral("parent_mst")).field(QStringLiteral("ZIPCODE"))));
    place = new LookupCombo(parent);
    address = edit(parent, InputMode::Japanese);
    address2 = edit(parent, InputMode::Japanese);
    district = new LookupCombo(parent);
    group = new LookupCombo(parent);
    // Index i of tel and telName matches column TEL{i+1} in bind.
    for (int i = 0; i < 3; ++i) {
        tel[i] = edit(parent, InputMode::Numbers);
        telName[i] = edit(parent, InputMode::Japanese);
    }
    // Wide enough for the usual names, readings and numbers.
    for (QWidget *w : {static_cast<QWidget *>(hogosya), static_cast<QWidget *>(sei), static_cast<QWidget *>(father),
                       static_cast<QWidget *>(mother), static_cast<QWidget *>(zokugara)})
        minimumChars(w, 6);
    for (QWidget *w : {hogosyaYomi, seiYomi, fatherYomi, motherYomi})
        minimumChars(w, 7);
    minimumChars(address, 10);
    minimumChars(place, 9);
    minimumChars(district, 6);
    minimumChars(group, 7);
    for (int i = 0; i < 3; ++i) {
        minimumChars(tel[i], 8);
        minimumChars(telName[i], 6);
    }
    // Unlike the other edits, the postal code gets a fixed width rather than a minimum.
    fixedChars(zipcode, 5);
}

void HouseholdFields::bind(RecordForm &form)
{
    form.bind(hogosya, QStringLiteral("HOGOSYA"));
    form.bind(hogosyaYomi, QStringLiteral("HOGOSYA_YOMI"));
    form.bind(zokugara, QStringLiteral("ZOKUGARA"));
    form.bindShown(parentId, QStringLiteral("PARENT_ID"));
    form.bind(sei, QStringLiteral("SEI"));
    form.bind(seiYomi, QStringLiteral("SEI_YOMI"));
    form.bind(father, QStringLiteral("FATHER"));
    form.bind(fatherYomi, QStringLiteral("FATHER_YOMI"));
    form.bind(mother, QStringLiteral("MOTHER"));
    form.bind(motherYomi, QStringLiteral("MOTHER_YOMI"));
    form.bind(zipcode, QStringLiteral("ZIPCODE"));
    // Both the place drop-down and the zipcode edit are bound to ZIPCODE, so choosing a place and
    // typing a code change the same value.
    form.bind(place, QStringLiteral("ZIPCODE"));
    form.bind(address, QStringLiteral("ADDRESS"));
    form.bind(address2, QStringLiteral("ADDRESS2"));
    form.bind(district, QStringLiteral("TIKU_ID"));
    form.bind(group, QStringLiteral("TOUKOU_ID"));
    // These give the column names TEL1 to TEL3 and TEL1_NAME to TEL3_NAME.
    const char *tels[] = {"TEL1", "TEL2", "TEL3"};
    for (int i = 0; i < 3; ++i) {
        form.bind(tel[i], QString::fromLatin1(tels[i]));
        form.bind(telName[i], QString::fromLatin1(tels[i]) + QStringLiteral("_NAME"));
    }
}

void HouseholdFields::loadLookups(DataSession &session, QWidget *window)
{
    // If read throws, the assignment never runs and m_lookups keeps what it held before (empty on
    // the first call). The drop-downs below are still filled from it.
    try {
        m_lookups = HouseholdLookups::read(session);
    } catch (const Error &e) {
        warn(window, e.message());
    }
    place->setChoices(m_lookups.places);
    district->setChoices(m_lookups.districts);
    group->setChoices(m_lookups.groups);
    for (QComboBox *c : {static_cast<QComboBox *>(place), static_cast<QComboBox *>(district),
                         static_cast<QComboBox *>(group)})
        minimumToShowChoices(c);
}

QString HouseholdFields::placeName() const
{
    // The name is looked up from the text typed in the zipcode edit, not from the place drop-down.
    return m_lookups.placeName(zipcode->text());
}

void HouseholdFields::openMap(const std::function<bool(const QUrl &)> &open, QWidget *window) const
{
    const QString place = placeName();
    const QString rest = address->text();
    // The warning appears only when both the place name and the address are missing. A known place
    // with a blank address still opens the map.
    if (place.isEmpty() && rest.trimmed().isEmpty()) {
        warn(window, t(panelTexts::NoAddress));
        return;
    }
    try {
        // A false return from `open` means no browser took the URL. An Error thrown while building
        // the URL is reported by its own message.
        if (!open(webMapUrl(place, rest)))
            warn(window, t(panelTexts::NoBrowser));
    } catch (const Error &e) {
        warn(window, e.message());
    }
}

} // namespace pelmora

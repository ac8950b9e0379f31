// Saving a template book: the patched parts written back into a copy of the
// package, made ready for the engine to calculate and to render.
#include "spreadsheet/TemplateBook.h"
#include "spreadsheet/TemplateSheet.h"
#include "spreadsheet/TemplateStyles.h"
#include "spreadsheet/XmlNodes.h"

#include <QDir>

namespace pelmora {

namespace {

// The workbook element's children in schema order, handed to xml::ensureChild so that a bookViews
// or calcPr it has to create can be placed among the existing children.
const std::initializer_list<const char *> WorkbookOrder = {
    "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets", "functionGroups",
    "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews", "pivotCaches",
    "smartTagPr", "smartTagTypes", "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"};
// Package path of the calculation chain, which dropCalcChain removes on every write.
const char *const CalcChain = "xl/calcChain.xml";

// A formula cell keeps its formula and loses the value the file holds for
// it, so the engine has to calculate it on loading.
void dropFormulaValues(pugi::xml_document &doc)
{
    // Only the direct children of sheetData are visited: each row, then each cell element in that
    // row.
    for (pugi::xml_node row : xml::child(doc.document_element(), "sheetData").children()) {
        for (pugi::xml_node c : row.children()) {
            if (!xml::child(c, "f"))
                continue;
            // A loop rather than a single removal, so every v child goes even when a cell holds
            // more than one.
            while (pugi::xml_node v = xml::child(c, "v"))
                c.remove_child(v);
            // The t attribute types the value just dropped, so it goes with that value; the f
            // element stays.
            c.remove_attribute("t");
        }
    }
}

// Sets or clears tabSelected on the first sheetView of a sheet, so that only the active sheet of
// the written book shows as selected.
void markSelected(pugi::xml_document &doc, bool selected)
{
    pugi::xml_node view = xml::child(xml::child(doc.document_element(), "sheetViews"), "sheetView");
    if (!view)
        return;
    // The attribute is removed before being added again because pugixml's append_attribute adds a
    // second attribute rather than replacing the first; the same remove-then-append pattern is
    // used throughout.
    view.remove_attribute("tabSelected");
    if (selected)
        view.append_attribute("tabSelected") = 1;
}

pugi::xml_document parsed(const QByteArray &data)
{
    pugi::xml_document doc;
    doc.load_buffer(data.constData(), size_t(data.size()));
    return doc;
}

// The list of which parts follow from which, and the parts' content types,
// without the calculation chain: it names formula cells that setCell may
// have replaced by values.
void dropCalcChain(XlsxPackage &package)
{
    // A package without a calculation chain is left as it is, with its relations and content types
    // untouched.
    if (!package.contains(QLatin1String(CalcChain)))
        return;
    package.removePart(QLatin1String(CalcChain));
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    pugi::xml_document rels = parsed(package.part(relsPart));
    // The next sibling is taken before any removal, because remove_child invalidates r and the
    // loop could not step on from it; the other removal loops do the same.
    for (pugi::xml_node r = rels.document_element().first_child(); r;) {
        pugi::xml_node next = r.next_sibling();
        // Any relationship whose target ends in calcChain.xml is removed, whatever relative form
        // the target has.
        if (QString::fromUtf8(r.attribute("Target").value()).endsWith(QLatin1String("calcChain.xml")))
            rels.document_element().remove_child(r);
        r = next;
    }
    package.setPart(relsPart, xml::serialize(rels));
    const QString typesPart = QStringLiteral("[Content_Types].xml");
    pugi::xml_document types = parsed(package.part(typesPart));
    for (pugi::xml_node o = types.document_element().first_child(); o;) {
        pugi::xml_node next = o.next_sibling();
        // Content-type overrides name the part absolutely, so the match is against
        // "/xl/calcChain.xml".
        if (std::strcmp(o.attribute("PartName").value(), "/xl/calcChain.xml") == 0)
            types.document_element().remove_child(o);
        o = next;
    }
    package.setPart(typesPart, xml::serialize(types));
}

// A sheet left out of the package: its part, its own relations, and where
// the workbook's relations and the content types name it.
void dropSheetPart(XlsxPackage &package, const QString &part)
{
    package.removePart(part);
    // A part's relations live in a _rels folder beside it: "xl/worksheets/sheet3.xml" gives
    // "xl/worksheets/_rels/sheet3.xml.rels".
    const qsizetype slash = part.lastIndexOf(u'/');
    package.removePart(part.left(slash) + QStringLiteral("/_rels/") + part.mid(slash + 1) + QStringLiteral(".rels"));
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    pugi::xml_document rels = parsed(package.part(relsPart));
    for (pugi::xml_node r = rels.document_element().first_child(); r;) {
        pugi::xml_node next = r.next_sibling();
        QString target = QString::fromUtf8(r.attribute("Target").value());
        // Workbook relation targets are relative to xl/ unless they start with "/":
        // "worksheets/sheet3.xml" and "/xl/worksheets/sheet3.xml" both become
        // "xl/worksheets/sheet3.xml" before being compared with part.
        target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        if (target == part)
            rels.document_element().remove_child(r);
        r = next;
    }
    package.setPart(relsPart, xml::serialize(rels));
    const QString typesPart = QStringLiteral("[Content_Types].xml");
    pugi::xml_document types = parsed(package.part(typesPart));
    // Content-type overrides name parts absolutely, with a leading slash.
    const QByteArray partName = (u'/' + part).toUtf8();
    for (pugi::xml_node o = types.document_element().first_child(); o;) {
        pugi::xml_node next = o.next_sibling();
        if (partName == o.attribute("PartName").value())
            types.document_element().remove_child(o);
        o = next;
    }
    package.setPart(typesPart, xml::serialize(types));
}

// Registers a styles part that the book created itself, through a workbook relationship to
// styles.xml and a content-type override for /xl/styles.xml; write calls it only when
// m_stylesAdded is set.
void addStylesPart(XlsxPackage &package)
{
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    pugi::xml_document rels = parsed(package.part(relsPart));
    pugi::xml_node r = rels.document_element().append_child("Relationship");
    r.append_attribute("Id") = "rIdPelmoraStyles";
    r.append_attribute("Type") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
    r.append_attribute("Target") = "styles.xml";
    package.setPart(relsPart, xml::serialize(rels));
    const QString typesPart = QStringLiteral("[Content_Types].xml");
    pugi::xml_document types = parsed(package.part(typesPart));
    pugi::xml_node o = types.document_element().append_child("Override");
    o.append_attribute("PartName") = "/xl/styles.xml";
    o.append_attribute("ContentType") = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
    package.setPart(typesPart, xml::serialize(types));
}

} // namespace

// Keeps every sheet; with activeOnly, write hides the other sheets rather than leaving them out.
void TemplateBook::save(const QString &path, bool activeOnly) const
{
    std::vector<bool> kept(m_sheets.size(), true);
    write(path, activeOnly, kept);
}

// Starts with no sheet kept, then keeps the active sheet and each named source; a name matching no
// sheet (sheetIndex below 0) is skipped without error, and activeOnly is always passed, so the
// sources end up hidden.
void TemplateBook::savePrinted(const QString &path, const QStringList &sources) const
{
    std::vector<bool> kept(m_sheets.size(), false);
    kept[size_t(m_active)] = true;
    for (const QString &name : sources) {
        const int index = sheetIndex(name);
        if (index >= 0)
            kept[size_t(index)] = true;
    }
    write(path, true, kept);
}

// Works on a copy of the package, so m_package stays as opened and the book can be saved again;
// the sheet documents, however, are changed themselves and not copied, so after any save the
// book's formula cells hold no stored values.
void TemplateBook::write(const QString &path, bool activeOnly, const std::vector<bool> &kept) const
{
    XlsxPackage out = m_package;
    // The sheets' new places: a sheet's own names count sheets by place.
    std::vector<int> placeOf(m_sheets.size(), -1);
    int places = 0;
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        if (!kept[i]) {
            dropSheetPart(out, m_sheets[i]->part);
            continue;
        }
        // Kept sheets are numbered in their old order without gaps: with sheets 0 to 3 and sheet 1
        // left out, placeOf is {0, -1, 1, 2}.
        placeOf[i] = places++;
        // s.doc is dereferenced below, so sheet() has to hand back a Sheet whose part is parsed.
        Sheet &s = sheet(int(i));
        dropFormulaValues(*s.doc);
        markSelected(*s.doc, int(i) == m_active);
        out.setPart(s.part, xml::serialize(*s.doc));
    }

    // The workbook part is built from a copy of m_workbook, so hiding and renumbering sheets here
    // never touch the book in memory.
    pugi::xml_document workbook;
    workbook.reset(*m_workbook);
    const pugi::xml_node root = workbook.document_element();
    int index = 0;
    pugi::xml_node sheets = xml::child(root, "sheets");
    for (pugi::xml_node s = sheets.first_child(); s;) {
        const pugi::xml_node next = s.next_sibling();
        // Only sheet elements advance index, which has to follow the order of m_sheets for kept
        // and m_active to match.
        if (xml::isNamed(s, "sheet")) {
            // Any state from the template, such as hidden or veryHidden, is cleared first, so a
            // kept sheet is visible unless activeOnly hides it.
            s.remove_attribute("state");
            if (!kept[size_t(index)])
                sheets.remove_child(s);
            else if (activeOnly && index != m_active)
                s.append_attribute("state") = "hidden";
            ++index;
        }
        s = next;
    }
    if (pugi::xml_node names = xml::child(root, "definedNames")) {
        for (pugi::xml_node name = names.first_child(); name;) {
            const pugi::xml_node next = name.next_sibling();
            pugi::xml_attribute sheetId = name.attribute("localSheetId");
            if (xml::isNamed(name, "definedName") && sheetId) {
                // localSheetId counts sheets by their place in the template; a kept name is
                // renumbered, so a print area of old sheet 2 gets localSheetId 1 when sheet 1 is
                // left out.
                const int at = sheetId.as_int();
                const bool known = at >= 0 && at < int(placeOf.size());
                // The engine prints a hidden sheet that has a print area of
                // its own: the other sheets' print areas go with their
                // visibility, and a sheet left out takes its names along.
                if (!known)
                    ;   // a name of no sheet is the template's own affair
                else if (placeOf[size_t(at)] < 0
                    || (activeOnly && at != m_active
                        && QString::fromUtf8(name.attribute("name").value()).startsWith(u"_xlnm.Print_"_qs)))
                    names.remove_child(name);
                else
                    sheetId.set_value(placeOf[size_t(at)]);
            }
            name = next;
        }
    }
    // bookViews is created where it is missing, at its place in WorkbookOrder.
    pugi::xml_node views = xml::ensureChild(root, "bookViews", WorkbookOrder);
    pugi::xml_node view = xml::child(views, "workbookView");
    if (!view)
        view = views.append_child(xml::qualified(views, "workbookView").c_str());
    view.remove_attribute("activeTab");
    // firstSheet counted places in the template's numbering, which no longer holds once sheets are
    // left out.
    view.remove_attribute("firstSheet");
    // activeTab takes the active sheet's new place; placeOf of m_active is never -1 here, because
    // save keeps every sheet and savePrinted always keeps the active one.
    view.append_attribute("activeTab") = placeOf[size_t(m_active)];
    pugi::xml_node calc = xml::ensureChild(root, "calcPr", WorkbookOrder);
    calc.remove_attribute("fullCalcOnLoad");
    // fullCalcOnLoad makes the engine recalculate everything on opening, which the formula values
    // dropped above require.
    calc.append_attribute("fullCalcOnLoad") = 1;
    out.setPart(QStringLiteral("xl/workbook.xml"), xml::serialize(workbook));

    // When the template had no styles part, the book made one, and it needs a relationship and a
    // content type before the part itself is set.
    if (m_stylesAdded)
        addStylesPart(out);
    // The styles part is rewritten only when it is new or has changed; otherwise the template's
    // own bytes stay.
    if (m_stylesAdded || m_styles->changed())
        out.setPart(m_stylesPart, m_styles->part());
    // Done after every other part has been set, and only in the copy.
    dropCalcChain(out);
    out.write(path);
}

} // namespace pelmora

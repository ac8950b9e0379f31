// Saving a template book: the patched parts written back into a copy of the
// package, made ready for the engine to calculate and to render.
#include "spreadsheet/TemplateBook.h"
#include "spreadsheet/TemplateSheet.h"
#include "spreadsheet/TemplateStyles.h"
#include "spreadsheet/XmlNodes.h"

#include <QDir>

namespace pelmora {

namespace {

const std::initializer_list<const char *> WorkbookOrder = {
    "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets", "functionGroups",
    "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews", "pivotCaches",
    "smartTagPr", "smartTagTypes", "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"};
const char *const CalcChain = "xl/calcChain.xml";

// A formula cell keeps its formula and loses the value the file holds for
// it, so the engine has to calculate it on loading.
void dropFormulaValues(pugi::xml_document &doc)
{
    for (pugi::xml_node row : xml::child(doc.document_element(), "sheetData").children()) {
        for (pugi::xml_node c : row.children()) {
            if (!xml::child(c, "f"))
                continue;
            while (pugi::xml_node v = xml::child(c, "v"))
                c.remove_child(v);
            c.remove_attribute("t");
        }
    }
}

void markSelected(pugi::xml_document &doc, bool selected)
{
    pugi::xml_node view = xml::child(xml::child(doc.document_element(), "sheetViews"), "sheetView");
    if (!view)
        return;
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
    if (!package.contains(QLatin1String(CalcChain)))
        return;
    package.removePart(QLatin1String(CalcChain));
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    pugi::xml_document rels = parsed(package.part(relsPart));
    for (pugi::xml_node r = rels.document_element().first_child(); r;) {
        pugi::xml_node next = r.next_sibling();
        if (QString::fromUtf8(r.attribute("Target").value()).endsWith(QLatin1String("calcChain.xml")))
            rels.document_element().remove_child(r);
        r = next;
    }
    package.setPart(relsPart, xml::serialize(rels));
    const QString typesPart = QStringLiteral("[Content_Types].xml");
    pugi::xml_document types = parsed(package.part(typesPart));
    for (pugi::xml_node o = types.document_element().first_child(); o;) {
        pugi::xml_node next = o.next_sibling();
        if (std::strcmp(o.attribute("PartName").value(), "/xl/calcChain.xml") == 0)
            types.document_element().remove_child(o);
        o = next;
    }
    package.setPart(typesPart, xml::serialize(types));
}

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

void TemplateBook::save(const QString &path, bool activeOnly) const
{
    XlsxPackage out = m_package;
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        Sheet &s = sheet(int(i));
        dropFormulaValues(*s.doc);
        markSelected(*s.doc, int(i) == m_active);
        out.setPart(s.part, xml::serialize(*s.doc));
    }

    pugi::xml_document workbook;
    workbook.reset(*m_workbook);
    const pugi::xml_node root = workbook.document_element();
    int index = 0;
    for (pugi::xml_node s : xml::child(root, "sheets").children()) {
        if (!xml::isNamed(s, "sheet"))
            continue;
        s.remove_attribute("state");
        if (activeOnly && index != m_active)
            s.append_attribute("state") = "hidden";
        ++index;
    }
    // The engine prints a hidden sheet that has a print area of its own:
    // the other sheets' print areas go with their visibility.
    if (activeOnly) {
        if (pugi::xml_node names = xml::child(root, "definedNames")) {
            for (pugi::xml_node name = names.first_child(); name;) {
                const pugi::xml_node next = name.next_sibling();
                const pugi::xml_attribute sheetId = name.attribute("localSheetId");
                if (xml::isNamed(name, "definedName") && sheetId && sheetId.as_int() != m_active
                    && QString::fromUtf8(name.attribute("name").value()).startsWith(u"_xlnm.Print_"_qs))
                    names.remove_child(name);
                name = next;
            }
        }
    }
    pugi::xml_node views = xml::ensureChild(root, "bookViews", WorkbookOrder);
    pugi::xml_node view = xml::child(views, "workbookView");
    if (!view)
        view = views.append_child(xml::qualified(views, "workbookView").c_str());
    view.remove_attribute("activeTab");
    view.remove_attribute("firstSheet");
    view.append_attribute("activeTab") = m_active;
    pugi::xml_node calc = xml::ensureChild(root, "calcPr", WorkbookOrder);
    calc.remove_attribute("fullCalcOnLoad");
    calc.append_attribute("fullCalcOnLoad") = 1;
    out.setPart(QStringLiteral("xl/workbook.xml"), xml::serialize(workbook));

    if (m_stylesAdded)
        addStylesPart(out);
    if (m_stylesAdded || m_styles->changed())
        out.setPart(m_stylesPart, m_styles->part());
    dropCalcChain(out);
    out.write(path);
}

} // namespace pelmora

/*
 * Reads and patches the workbook's styles part, where each cell format in cellXfs points by index
 * at a border and a number format. No format is edited in place: asDate and withBorder copy a
 * format into a scratch document and alter the copy. findOrAppend then returns the index of an
 * identical existing element, or appends the copy, so cells sharing a format are unaffected and
 * equal formats are not duplicated. m_changed records any addition, so the part is written back
 * only when needed.
 */
#include "spreadsheet/TemplateStyles.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/XmlNodes.h"

#include "common/Error.h"

#include <QRegularExpression>

namespace pelmora {

namespace {

// The number format given to cells that setCell fills with a date.
const char *const DateFormatCode = "yyyy/mm/dd";
// Children of styleSheet in schema order, used to place an element that ensureChild has to create.
const std::initializer_list<const char *> SheetOrder = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs",
                                                        "cellXfs", "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};
// Border children in schema order; only left, top, bottom, right and diagonal are ever set here.
const std::initializer_list<const char *> BorderOrder = {"start", "left", "end", "right", "top", "bottom",
                                                         "diagonal", "vertical", "horizontal"};

// Maps setBorder's index to the border child it edits; any other index gives null, which border
// reads as no line and withBorder ignores.
const char *borderPart(int index)
{
    switch (index) {
    case 6: return "diagonal";
    case 7: return "left";
    case 8: return "top";
    case 9: return "bottom";
    case 10: return "right";
    default: return nullptr;
    }
}

// Any style code not listed here, 1 included, draws a thin line; -4142 gives null, and the line is
// then removed.
const char *lineStyle(int style)
{
    switch (style) {
    case -4142: return nullptr;
    case -4115: return "dashed";
    case -4118: return "dotted";
    case -4119: return "double";
    default: return "thin";
    }
}

// Built-in number formats that show dates.
bool isDateFormatId(int id)
{
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

// A format code that shows a date: y, m with d, or e outside quotes and
// brackets (so "0.00", "[Red]0" and "General" are not dates).
bool isDateFormatCode(QString code)
{
    // Quoted literals, bracketed parts such as [Red] and backslash-escaped characters are cut
    // before the letter test, so "\"day\" 0" becomes " 0" and is no date, and "h:mm" is no date
    // because its m comes without a d.
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\."));
    code.remove(quoted);
    code = code.toLower();
    // "general" is removed after lowering because its e would otherwise count as a date letter.
    code.remove(QLatin1String("general"));
    return code.contains(u'y') || code.contains(u'e') || (code.contains(u'd') && code.contains(u'm'));
}

// Counts element children only, skipping text, comments and other node types.
int count(pugi::xml_node list)
{
    int n = 0;
    for (pugi::xml_node c : list.children())
        n += c.type() == pugi::node_element;
    return n;
}

// index counts elements only; a null node is returned when index is negative or past the end.
pugi::xml_node nth(pugi::xml_node list, int index)
{
    int n = 0;
    for (pugi::xml_node c : list.children()) {
        if (c.type() != pugi::node_element)
            continue;
        if (n++ == index)
            return c;
    }
    return {};
}

// The element `list` holds that reads as `candidate`, appended when none
// does; returns its index.
int findOrAppend(pugi::xml_node list, pugi::xml_node candidate, bool &changed)
{
    // Elements are compared by their serialized text, so attribute order matters: the same format
    // with its attributes in another order counts as different and is appended.
    const QByteArray wanted = xml::serialize(candidate);
    int n = 0;
    for (pugi::xml_node c : list.children()) {
        if (c.type() != pugi::node_element)
            continue;
        if (xml::serialize(c) == wanted)
            return n;
        ++n;
    }
    list.append_copy(candidate);
    // n now equals the old number of elements, so n + 1 is the new total; a count attribute is
    // updated only when one is present.
    if (pugi::xml_attribute total = list.attribute("count"))
        total.set_value(n + 1);
    changed = true;
    return n;
}

} // namespace

// An empty part starts from an empty styleSheet in the main namespace, and a part that fails to
// parse throws a file error.
TemplateStyles::TemplateStyles(const QByteArray &part) : m_doc(std::make_unique<pugi::xml_document>())
{
    const QByteArray source = part.isEmpty()
        ? QByteArrayLiteral("<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>")
        : part;
    if (!m_doc->load_buffer(source.constData(), size_t(source.size())))
        throw Error(QString::fromUtf8(spreadsheetTexts::PartDamaged).arg(QString(), QStringLiteral("styles")),
                    Error::Kind::File);
    pugi::xml_node sheet = m_doc->document_element();
    pugi::xml_node xfs = xml::ensureChild(sheet, "cellXfs", SheetOrder);
    // asDate and withBorder copy format 0 when given an xf outside the list, so one has to exist,
    // and adding it marks the styles as changed.
    if (count(xfs) == 0) {
        // Index 0 is every unformatted cell's format.
        pugi::xml_node xf = xfs.append_child(xml::qualified(sheet, "xf").c_str());
        for (const char *a : {"numFmtId", "fontId", "fillId", "borderId"})
            xf.append_attribute(a) = 0;
        m_changed = true;
    }
}

TemplateStyles::~TemplateStyles() = default;

QByteArray TemplateStyles::part() const
{
    return xml::serialize(*m_doc);
}

// True for a built-in date id or a custom numFmt whose code reads as a date; an xf past the end of
// the list reads as numFmtId 0.
bool TemplateStyles::isDate(int xf) const
{
    pugi::xml_node sheet = m_doc->document_element();
    const pugi::xml_node format = nth(xml::child(sheet, "cellXfs"), xf);
    const int id = format.attribute("numFmtId").as_int();
    if (isDateFormatId(id))
        return true;
    for (pugi::xml_node n : xml::child(sheet, "numFmts").children())
        if (n.attribute("numFmtId").as_int() == id)
            return isDateFormatCode(QString::fromUtf8(n.attribute("formatCode").value()));
    return false;
}

int TemplateStyles::asDate(int xf)
{
    if (isDate(xf))
        return xf;
    pugi::xml_node sheet = m_doc->document_element();
    pugi::xml_node formats = xml::ensureChild(sheet, "numFmts", SheetOrder);
    int id = -1;
    // A new id goes one past the highest in use, and is at least 164: with custom ids 164 and 170,
    // the new one gets 171.
    int next = 164;   // custom formats start here
    for (pugi::xml_node n : formats.children()) {
        if (!xml::isNamed(n, "numFmt"))
            continue;
        next = qMax(next, n.attribute("numFmtId").as_int() + 1);
        // An existing numFmt with the same code is reused, the last one when several match.
        if (std::strcmp(n.attribute("formatCode").value(), DateFormatCode) == 0)
            id = n.attribute("numFmtId").as_int();
    }
    if (id < 0) {
        id = next;
        pugi::xml_node n = formats.append_child(xml::qualified(sheet, "numFmt").c_str());
        n.append_attribute("numFmtId") = id;
        n.append_attribute("formatCode") = DateFormatCode;
        // count is removed and then prepended, so it stays the first attribute and holds the new
        // total.
        formats.remove_attribute("count");
        formats.prepend_attribute("count") = count(formats);
        m_changed = true;
    }
    pugi::xml_document scratch;
    pugi::xml_node candidate = scratch.append_copy(nth(xml::child(sheet, "cellXfs"), xf));
    // An xf outside cellXfs falls back to the look of format 0.
    if (!candidate)
        candidate = scratch.append_copy(nth(xml::child(sheet, "cellXfs"), 0));
    candidate.remove_attribute("numFmtId");
    // numFmtId goes first and applyNumberFormat last; because findOrAppend compares text, this
    // fixed order lets a repeated asDate find its earlier copy.
    candidate.prepend_attribute("numFmtId") = id;
    candidate.remove_attribute("applyNumberFormat");
    candidate.append_attribute("applyNumberFormat") = 1;
    return addFormat(candidate);
}

// Reads a border back in setBorder's codes, giving none when the index has no border child, the
// border id lies past the list, or the line has no style or "none".
int TemplateStyles::border(int xf, int index) const
{
    const char *part = borderPart(index);
    pugi::xml_node sheet = m_doc->document_element();
    const int id = nth(xml::child(sheet, "cellXfs"), xf).attribute("borderId").as_int();
    const pugi::xml_node b = nth(xml::child(sheet, "borders"), id);
    if (!part || !b)
        return -4142;
    // The diagonal element also carries the falling line, so a rising diagonal counts only when
    // diagonalUp is set.
    if (index == 6 && !b.attribute("diagonalUp").as_bool())
        return -4142;
    const char *style = xml::child(b, part).attribute("style").value();
    if (!*style || std::strcmp(style, "none") == 0)
        return -4142;
    // Styles without a code of their own, such as medium or thick, read back as 1.
    if (std::strcmp(style, "dashed") == 0) return -4115;
    if (std::strcmp(style, "dotted") == 0) return -4118;
    if (std::strcmp(style, "double") == 0) return -4119;
    return 1;
}

int TemplateStyles::withBorder(int xf, int index, int style)
{
    const char *part = borderPart(index);
    if (!part)
        return xf;   // the inner lines of a single cell are no lines
    pugi::xml_node sheet = m_doc->document_element();
    pugi::xml_node xfs = xml::child(sheet, "cellXfs");
    pugi::xml_node borders = xml::ensureChild(sheet, "borders", SheetOrder);
    pugi::xml_document scratch;
    pugi::xml_node format = scratch.append_copy(nth(xfs, xf) ? nth(xfs, xf) : nth(xfs, 0));
    // A missing borderId reads as 0, and an id past the end of the list starts from a fresh empty
    // border.
    pugi::xml_node b = scratch.append_copy(nth(borders, format.attribute("borderId").as_int()));
    if (!b)
        b = scratch.append_child(xml::qualified(sheet, "border").c_str());
    pugi::xml_node line = xml::ensureChild(b, part, BorderOrder);
    // The line's old color and any other children go before the new style is set; a none style
    // leaves the element present but empty.
    while (line.first_child())
        line.remove_child(line.first_child());
    line.remove_attribute("style");
    if (const char *name = lineStyle(style)) {
        line.append_attribute("style") = name;
        line.append_child(xml::qualified(b, "color").c_str()).append_attribute("auto") = 1;
    }
    // diagonalUp follows whether a diagonal is drawn, while a diagonalDown from the template
    // stays.
    if (index == 6) {
        b.remove_attribute("diagonalUp");
        if (lineStyle(style))
            b.prepend_attribute("diagonalUp") = 1;
    }
    // The border is found or appended first because the format has to name the border's final
    // index.
    const int borderId = findOrAppend(borders, b, m_changed);
    format.remove_attribute("borderId");
    format.append_attribute("borderId") = borderId;
    format.remove_attribute("applyBorder");
    format.append_attribute("applyBorder") = 1;
    return addFormat(format);
}

int TemplateStyles::addFormat(pugi::xml_node candidate)
{
    return findOrAppend(xml::child(m_doc->document_element(), "cellXfs"), candidate, m_changed);
}

} // namespace pelmora

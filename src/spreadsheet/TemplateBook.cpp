// The template workbook: its parts parsed as they are needed, cells patched
// in the sheet parts, formats added to the styles part.
#include "spreadsheet/TemplateBook.h"
#include "spreadsheet/CellValues.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/TemplateSheet.h"
#include "spreadsheet/TemplateStyles.h"
#include "spreadsheet/XmlNodes.h"

#include "common/Error.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>

namespace pelmora {

namespace {

// Relationship types are matched with endsWith, so whatever namespace stands in front of the type
// name does not matter.
const char *const StylesType = "/styles";
const char *const SharedStringsType = "/sharedStrings";

struct Relation
{
    QString type;
    QString target;   // the part's name in the package
};

// Targets are relative to xl/ unless they start with a slash: "worksheets/sheet1.xml" becomes
// "xl/worksheets/sheet1.xml", and "/xl/styles.xml" becomes "xl/styles.xml".
QString partOf(const QString &target)
{
    return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
}

// Column of an A1 reference, from 1; 0 when it has none.
int columnOf(const char *reference)
{
    // Stops at the first character that is not a capital letter: "AB12" gives 1 * 26 + 2 = 28.
    int n = 0;
    for (; *reference >= 'A' && *reference <= 'Z'; ++reference)
        n = n * 26 + (*reference - 'A' + 1);
    return n;
}

} // namespace

TemplateBook::TemplateBook() = default;
TemplateBook::~TemplateBook() = default;

// Reads the package and parses only the workbook, its relationships, the shared strings and the
// styles up front; sheet parts wait for sheet(). Every unreadable part throws PartDamaged as a
// file error naming the template and the part.
std::unique_ptr<TemplateBook> TemplateBook::open(const QString &path)
{
    std::unique_ptr<TemplateBook> book(new TemplateBook);
    book->m_path = QFileInfo(path).absoluteFilePath();
    book->m_package = XlsxPackage::read(path);
    const XlsxPackage &package = book->m_package;
    // Returns the error rather than throwing it, so each caller decides where to throw.
    const auto damaged = [&](const QString &part) {
        return Error(QString::fromUtf8(spreadsheetTexts::PartDamaged).arg(QFileInfo(path).fileName(), part), Error::Kind::File);
    };
    const auto parse = [&](const QString &part) {
        auto doc = std::make_unique<pugi::xml_document>();
        const QByteArray data = package.part(part);
        if (!doc->load_buffer(data.constData(), size_t(data.size())))
            throw damaged(part);
        return doc;
    };

    // Relations are keyed by Id; a repeated Id keeps the later one.
    QHash<QString, Relation> relations;
    const auto rels = parse(QStringLiteral("xl/_rels/workbook.xml.rels"));
    for (pugi::xml_node r : rels->document_element().children()) {
        if (xml::isNamed(r, "Relationship"))
            relations.insert(QString::fromUtf8(r.attribute("Id").value()),
                             {QString::fromUtf8(r.attribute("Type").value()), partOf(QString::fromUtf8(r.attribute("Target").value()))});
    }
    QString stylesPart;
    QString stringsPart;
    for (const Relation &r : std::as_const(relations)) {
        if (r.type.endsWith(QLatin1String(StylesType)))
            stylesPart = r.target;
        else if (r.type.endsWith(QLatin1String(SharedStringsType)))
            stringsPart = r.target;
    }

    book->m_workbook = parse(QStringLiteral("xl/workbook.xml"));
    const pugi::xml_node workbook = book->m_workbook->document_element();
    // Only sheet elements count. The relation id is found by its local name, so any namespace
    // prefix on it matches.
    for (pugi::xml_node s : xml::child(workbook, "sheets").children()) {
        if (!xml::isNamed(s, "sheet"))
            continue;
        QString id;
        for (pugi::xml_attribute a : s.attributes())
            if (std::strcmp(xml::localName(a.name()), "id") == 0)
                id = QString::fromUtf8(a.value());
        // An unknown id yields an empty Relation, so a sheet without a part is reported as damaged
        // under the sheet's name.
        const Relation r = relations.value(id);
        if (r.target.isEmpty() || !package.contains(r.target))
            throw damaged(QString::fromUtf8(s.attribute("name").value()));
        auto sheet = std::make_unique<Sheet>();
        sheet->name = QString::fromUtf8(s.attribute("name").value());
        sheet->part = r.target;
        book->m_sheets.push_back(std::move(sheet));
    }
    if (book->m_sheets.empty())
        throw damaged(QStringLiteral("xl/workbook.xml"));
    // A missing activeTab reads as 0, the first sheet. An out-of-range one is clamped, so
    // activeTab 5 with three sheets selects the third.
    book->m_active = qBound(0, xml::child(xml::child(workbook, "bookViews"), "workbookView").attribute("activeTab").as_int(),
                            int(book->m_sheets.size()) - 1);
    // Shared strings are optional; without them, sharedString returns an empty text.
    if (!stringsPart.isEmpty() && package.contains(stringsPart))
        book->m_sharedStrings = parse(stringsPart);
    if (stylesPart.isEmpty()) {
        // A package without formats gets a styles part when it is saved.
        stylesPart = QStringLiteral("xl/styles.xml");
        book->m_stylesAdded = true;
    }
    // A styles part the formats cannot be read from is reported as damaged under that part's name.
    try {
        book->m_styles = std::make_unique<TemplateStyles>(package.part(stylesPart));
    } catch (const Error &) {
        throw damaged(stylesPart);
    }
    book->m_stylesPart = stylesPart;
    return book;
}

QStringList TemplateBook::sheetNames() const
{
    QStringList names;
    for (const auto &s : m_sheets)
        names << s->name;
    return names;
}

QString TemplateBook::activeSheet() const
{
    return m_sheets[size_t(m_active)]->name;
}

// The first sheet with that exact name; -1 when there is none.
int TemplateBook::sheetIndex(const QString &name) const
{
    for (size_t i = 0; i < m_sheets.size(); ++i)
        if (m_sheets[i]->name == name)
            return int(i);
    return -1;
}

void TemplateBook::selectSheet(const QString &name)
{
    const int index = sheetIndex(name);
    // An unknown name throws and leaves the active sheet as it was.
    if (index < 0)
        throw Error(QString::fromUtf8(spreadsheetTexts::SheetMissing).arg(name, QFileInfo(m_path).fileName()));
    m_active = index;
}

// Parses a sheet part the first time it is needed and keeps the document in the Sheet, which is
// why a const method can fill it. A part without sheetData counts as damaged.
TemplateBook::Sheet &TemplateBook::sheet(int index) const
{
    Sheet &s = *m_sheets[size_t(index)];
    if (!s.doc) {
        auto doc = std::make_unique<pugi::xml_document>();
        const QByteArray data = m_package.part(s.part);
        if (!doc->load_buffer(data.constData(), size_t(data.size())) || !xml::child(doc->document_element(), "sheetData"))
            throw Error(QString::fromUtf8(spreadsheetTexts::PartDamaged).arg(QFileInfo(m_path).fileName(), s.name),
                        Error::Kind::File);
        s.doc = std::move(doc);
    }
    return s;
}

// Finds the cell of a row and column (both from 1), or, with create, adds it in order. Rows and
// cells without an r attribute are numbered one after the previous element.
pugi::xml_node TemplateBook::cellNode(int sheetIndex, int row, int column, bool create) const
{
    const pugi::xml_node worksheet = sheet(sheetIndex).doc->document_element();
    pugi::xml_node data = xml::child(worksheet, "sheetData");
    pugi::xml_node rowNode;
    int r = 0;
    for (pugi::xml_node n : data.children()) {
        if (!xml::isNamed(n, "row"))
            continue;
        r = n.attribute("r") ? n.attribute("r").as_int() : r + 1;
        if (r == row)
            rowNode = n;
        // Rows are assumed in order, so the search stops at the first row at or past the one
        // wanted. With rows 2 and 5, asking for row 3 inserts a new row r=3 before row 5.
        if (r >= row) {
            if (!rowNode && create) {
                rowNode = data.insert_child_before(xml::qualified(data, "row").c_str(), n);
                rowNode.append_attribute("r") = row;
            }
            break;
        }
    }
    if (!rowNode) {
        // Without create, a missing row gives a null node. Callers then read attributes and
        // children of that null node as empty, style 0 or no formula.
        if (!create)
            return {};
        rowNode = data.append_child(xml::qualified(data, "row").c_str());
        rowNode.append_attribute("r") = row;
    }
    const std::string reference = (columnLetters(column - 1) + QString::number(row)).toStdString();
    int c = 0;
    pugi::xml_node before;
    for (pugi::xml_node n : rowNode.children()) {
        if (!xml::isNamed(n, "c"))
            continue;
        c = n.attribute("r") ? columnOf(n.attribute("r").value()) : c + 1;
        if (c == column)
            return n;
        // The first cell past the wanted column is where a new one goes, keeping the row's cells
        // in column order.
        if (c > column) {
            before = n;
            break;
        }
    }
    if (!create)
        return {};
    pugi::xml_node cell = before ? rowNode.insert_child_before(xml::qualified(rowNode, "c").c_str(), before)
                                 : rowNode.append_child(xml::qualified(rowNode, "c").c_str());
    cell.append_attribute("r") = reference.c_str();
    // A new cell takes the look its row or column gives the empty cell.
    int style = rowNode.attribute("customFormat").as_bool() ? rowNode.attribute("s").as_int() : 0;
    if (!style) {
        for (pugi::xml_node col : xml::child(worksheet, "cols").children())
            if (col.attribute("min").as_int() <= column && column <= col.attribute("max").as_int())
                style = col.attribute("style").as_int();
    }
    if (style)
        cell.append_attribute("s") = style;
    return cell;
}

QString TemplateBook::sharedString(int index) const
{
    if (!m_sharedStrings)
        return {};
    // A linear count over si elements only; an index past the end gives an empty text.
    int n = 0;
    for (pugi::xml_node si : m_sharedStrings->document_element().children()) {
        if (!xml::isNamed(si, "si"))
            continue;
        if (n++ == index)
            return xml::stringItem(si);
    }
    return {};
}

void TemplateBook::setCell(int row, int column, const QString &text)
{
    pugi::xml_node cell = cellNode(m_active, row, column, true);
    // The formula, cached value, inline string and type all go, so the new value replaces a
    // formula too; the style attribute stays.
    for (const char *part : {"f", "v", "is"})
        while (pugi::xml_node n = xml::child(cell, part))
            cell.remove_child(n);
    cell.remove_attribute("t");
    const QVariant value = typedValue(text);
    const auto setStyle = [&](int style) {
        cell.remove_attribute("s");
        if (style)
            cell.append_attribute("s") = style;
    };
    switch (value.typeId()) {
    case QMetaType::Double:
        // The shortest text that reads back as the same double, so 0.1 is written as "0.1".
        cell.append_child(xml::qualified(cell, "v").c_str()).text() =
            QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest).toUtf8().constData();
        break;
    case QMetaType::Bool:
        cell.append_attribute("t") = "b";
        cell.append_child(xml::qualified(cell, "v").c_str()).text() = value.toBool() ? "1" : "0";
        break;
    case QMetaType::QDate:
        // A date takes a date format derived from the cell's current style, and its value is
        // stored as a serial number.
        setStyle(m_styles->asDate(cell.attribute("s").as_int()));
        cell.append_child(xml::qualified(cell, "v").c_str()).text() = serialOfDate(value.toDate());
        break;
    case QMetaType::QString: {
        // Text is stored inline rather than as a shared string, with xml:space preserve so that
        // leading and trailing spaces survive.
        cell.append_attribute("t") = "inlineStr";
        pugi::xml_node t = cell.append_child(xml::qualified(cell, "is").c_str()).append_child(xml::qualified(cell, "t").c_str());
        t.append_attribute("xml:space") = "preserve";
        t.text() = text.toUtf8().constData();
        break;
    }
    default:
        // An empty text leaves the cell empty but keeps its style, as the row or column gave it.
        break;   // no value: the cell keeps its look
    }
    // m_revision counts value changes only; setBorder marks the sheet changed without raising it.
    m_sheets[size_t(m_active)]->changed = true;
    ++m_revision;
}

QVariant TemplateBook::cell(int row, int column) const
{
    return cell(activeSheet(), row, column);
}

QVariant TemplateBook::cell(const QString &sheetName, int row, int column) const
{
    const int index = sheetIndex(sheetName);
    if (index < 0)
        throw Error(QString::fromUtf8(spreadsheetTexts::SheetMissing).arg(sheetName, QFileInfo(m_path).fileName()));
    const pugi::xml_node c = cellNode(index, row, column, false);
    if (!c)
        return {};
    const std::string type = c.attribute("t").value();
    const pugi::xml_node v = xml::child(c, "v");
    // An inline string is checked before v because it has no v element.
    if (type == "inlineStr")
        return xml::stringItem(xml::child(c, "is"));
    if (!v)
        return {};
    if (type == "s")
        return sharedString(v.text().as_int());
    if (type == "b")
        return v.text().as_int() != 0;
    if (type == "str" || type == "e")
        return xml::text(v);
    // Any other type is a number, returned as a date when the cell's style is a date format.
    const double number = v.text().as_double();
    if (m_styles->isDate(c.attribute("s").as_int()))
        return dateOfSerial(number);
    return number;
}

bool TemplateBook::isFormula(int row, int column) const
{
    return bool(xml::child(cellNode(m_active, row, column, false), "f"));
}

// Only remembers the position; the cell is made when setBorder needs it.
void TemplateBook::selectCell(int row, int column)
{
    m_selRow = row;
    m_selColumn = column;
}

void TemplateBook::setBorder(int index, int style)
{
    pugi::xml_node cell = cellNode(m_active, m_selRow, m_selColumn, true);
    // withBorder gives the format to use, and 0 drops the s attribute so the cell falls back to
    // the default format.
    const int xf = m_styles->withBorder(cell.attribute("s").as_int(), index, style);
    cell.remove_attribute("s");
    if (xf)
        cell.append_attribute("s") = xf;
    m_sheets[size_t(m_active)]->changed = true;
}

// Keeps a calculated copy of this book together with the revision it was made from.
void TemplateBook::setCalculated(std::unique_ptr<TemplateBook> book, int revision)
{
    m_calculated = std::move(book);
    m_calculatedAt = revision;
}

// A cell that is not there reads as style 0.
int TemplateBook::borderOf(int row, int column, int index) const
{
    return m_styles->border(cellNode(m_active, row, column, false).attribute("s").as_int(), index);
}

} // namespace pelmora

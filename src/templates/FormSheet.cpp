/*
 * Draws a paper form on a worksheet in two phases. text, formula, number and box record a Region
 * and create an m_cells entry for each cell it covers, while frame, ruleBelow, ruleRight and
 * diagonal record edge weights per cell. No cell content or border reaches the worksheet until
 * write, so write must follow every drawing call. write merges each box and gives every cell a
 * format built from the box's Style and that cell's gathered edges; Book caches these formats by a
 * text key, so equal combinations share one. The free functions at the end build formula text that
 * reads column B of DATA.
 */
#include "FormSheet.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace tpl {

namespace {

// The Mincho every Japanese school form is set in.
const char *const FormFont = "ＭＳ 明朝";

enum Side { Top, Bottom, LeftSide, RightSide };

// Every Style field, the four edge weights and the diagonal all go into one text. Two cells
// therefore share a key only when they need the same format. numFormat enters by its text, not by
// its pointer.
std::string styleKey(const Style &s, const int edges[4], int diagonal)
{
    char key[160];
    std::snprintf(key, sizeof key, "%.1f|%d%d%d%d%d%d%d|%s|%d%d%d%d|%d", s.size, s.bold, int(s.align), s.top, s.wrap,
                  s.shrink, s.vertical, s.ruled, s.numFormat ? s.numFormat : "", edges[0], edges[1], edges[2],
                  edges[3], diagonal);
    return key;
}

// Year within an era, the first one written 元.
std::string eraYear(const std::string &n)
{
    // n is written twice, so it must be a complete expression; a value of 1 shows 元, and any other
    // value shows the number.
    return "IF(" + n + "=1,\"元\"," + n + ")";
}

// Era name and year of a date expression: 平成14.
std::string eraOf(const std::string &d)
{
    // offset is the year before each era's first year, so YEAR minus offset gives the year within
    // the era: a date in 2002 gives 2002 - 1988 = 14 for 平成.
    struct Era { const char *name; const char *first; int offset; };
    static const Era eras[] = {{"令和", "DATE(2019,5,1)", 2018}, {"平成", "DATE(1989,1,8)", 1988},
                               {"昭和", "DATE(1926,12,25)", 1925}, {"大正", "DATE(1912,7,30)", 1911}};
    std::string f = "\"明治\"&" + eraYear("(YEAR(" + d + ")-1867)");
    // The IFs are wrapped from 大正 (i = 3) outward, so the outermost IF tests 令和 first.
    // DATE(1989,1,8) fails 令和, passes 平成 and gives 平成元; DATE(1989,1,7) falls through to 昭和64.
    for (int i = 3; i >= 0; --i) {
        const std::string year = "(YEAR(" + d + ")-" + std::to_string(eras[i].offset) + ")";
        f = "IF(" + d + ">=" + eras[i].first + ",\"" + eras[i].name + "\"&" + eraYear(year) + "," + f + ")";
    }
    return f;
}

} // namespace

Book::Book(const std::string &path)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_FALSE;
    m_book = workbook_new_opt(path.c_str(), &options);
    if (!m_book)
        throw std::runtime_error("cannot create " + path);
}

Book::~Book()
{
    if (!m_closed)
        workbook_close(m_book);
}

bool Book::close()
{
    // The flag is set even when writing fails, so the destructor never closes the workbook a
    // second time.
    m_closed = true;
    return workbook_close(m_book) == LXW_NO_ERROR;
}

lxw_format *Book::format(const Style &s, const int edges[4], int diagonal)
{
    const std::string key = styleKey(s, edges, diagonal);
    // On a cache hit the stored lxw_format is reused, so the workbook holds one format per
    // distinct key, not one per cell.
    auto found = m_formats.find(key);
    if (found != m_formats.end())
        return found->second;
    lxw_format *f = workbook_add_format(m_book);
    format_set_font_name(f, FormFont);
    format_set_font_size(f, s.size);
    if (s.bold)
        format_set_bold(f);
    switch (s.align) {
    case Align::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
    case Align::Centre: format_set_align(f, LXW_ALIGN_CENTER); break;
    case Align::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
    case Align::Distributed: format_set_align(f, LXW_ALIGN_DISTRIBUTED); break;
    }
    format_set_align(f, s.top ? LXW_ALIGN_VERTICAL_TOP : LXW_ALIGN_VERTICAL_CENTER);
    if (s.align == Align::Left || s.align == Align::Right)
        format_set_indent(f, 1);
    if (s.wrap)
        format_set_text_wrap(f);
    if (s.shrink)
        format_set_shrink(f);
    if (s.vertical)
        format_set_rotation(f, 270);
    if (s.numFormat)
        format_set_num_format(f, s.numFormat);
    format_set_top(f, edges[Top]);
    format_set_bottom(f, edges[Bottom]);
    format_set_left(f, edges[LeftSide]);
    format_set_right(f, edges[RightSide]);
    if (diagonal) {
        format_set_diag_type(f, diagonal);
        format_set_diag_border(f, LXW_BORDER_THIN);
    }
    m_formats.emplace(key, f);
    return f;
}

// m_printColumns starts at the full width, so the print area covers every column unless
// printColumns narrows it.
Sheet::Sheet(Book &book, const char *name, int columns, int columnPixels, int rows, int rowPixels)
    : m_book(book), m_columns(columns), m_rows(rows), m_printColumns(columns)
{
    m_sheet = workbook_add_worksheet(book.get(), name);
    if (!m_sheet)
        throw std::runtime_error(std::string("cannot add sheet ") + name);
    Sheet::columnPixels(0, columns - 1, columnPixels);
    Sheet::rowPixels(0, rows - 1, rowPixels);
    worksheet_gridlines(m_sheet, LXW_HIDE_ALL_GRIDLINES);
}

void Sheet::columnPixels(int first, int last, int pixels)
{
    // The engine lays a column of w characters out as about 9.33 w + 6.67
    // pixels (the default font's digit and the cell's padding), measured on
    // its PDF pages; the forms are drawn in the engine's pixels.
    const double characters = std::max(0.1, (pixels - 6.67) / 9.33);
    // Example: 20 pixels gives (20 - 6.67) / 9.33 ≈ 1.43 characters and 260 gives about 27.15.
    // Anything up to about 7.6 pixels is held at the 0.1 minimum.
    worksheet_set_column(m_sheet, first, last, characters, nullptr);
}

void Sheet::rowPixels(int first, int last, int pixels)
{
    for (int r = first; r <= last; ++r)
        worksheet_set_row_pixels(m_sheet, r, pixels, nullptr);
}

void Sheet::setEdge(int r, int c, int side, int weight, bool override)
{
    // cell creates the entry when it is absent, so a rule can give a cell outside every box an
    // entry, which write then draws as a blank with rules. Without override, an existing non-zero
    // edge is kept.
    int &e = cell(r, c).edges[side];
    if (override || e == 0)
        e = weight;
}

void Sheet::add(int r1, int c1, int r2, int c2, const std::string &content, bool isFormula, const Style &style)
{
    if (r1 > r2 || c1 > c2 || r2 >= m_rows || c2 >= m_columns)
        throw std::runtime_error("box outside the sheet: " + content);
    m_regions.push_back({r1, c1, r2, c2, content, isFormula, false, 0, style});
    // Every covered cell is touched so that write finds an m_cells entry for each one, even in an
    // unruled box that sets no edge.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            cell(r, c);
    if (style.ruled)
        frame(r1, c1, r2, c2, 0);
}

void Sheet::text(int r1, int c1, int r2, int c2, const std::string &text, const Style &style)
{
    add(r1, c1, r2, c2, text, false, style);
}

void Sheet::formula(int r1, int c1, int r2, int c2, const std::string &formula, const Style &style)
{
    add(r1, c1, r2, c2, formula, true, style);
}

void Sheet::number(int r, int c, double value, const Style &style)
{
    add(r, c, r, c, {}, false, style);
    m_regions.back().isNumber = true;
    m_regions.back().value = value;
}

void Sheet::frame(int r1, int c1, int r2, int c2, int weight)
{
    // weight 0: a box's own thin rule, which never thins a heavier one.
    const bool override = weight != 0;
    // Each boundary is set on both cells that share it, the one inside and the one outside, so the
    // rule shows whichever cell's format draws it. Cells beyond the grid are skipped. Only
    // non-zero weights override, so a thin box and a medium frame give a medium edge in either
    // order.
    const int w = weight ? weight : LXW_BORDER_THIN;
    for (int c = c1; c <= c2; ++c) {
        setEdge(r1, c, Top, w, override);
        setEdge(r2, c, Bottom, w, override);
        if (r1 > 0)
            setEdge(r1 - 1, c, Bottom, w, override);
        if (r2 + 1 < m_rows)
            setEdge(r2 + 1, c, Top, w, override);
    }
    for (int r = r1; r <= r2; ++r) {
        setEdge(r, c1, LeftSide, w, override);
        setEdge(r, c2, RightSide, w, override);
        if (c1 > 0)
            setEdge(r, c1 - 1, RightSide, w, override);
        if (c2 + 1 < m_columns)
            setEdge(r, c2 + 1, LeftSide, w, override);
    }
}

// Unlike frame, ruleBelow and ruleRight always override, so the last rule set on an edge wins even
// when it is thinner.
void Sheet::ruleBelow(int r, int c1, int c2, int weight)
{
    for (int c = c1; c <= c2; ++c) {
        setEdge(r, c, Bottom, weight, true);
        if (r + 1 < m_rows)
            setEdge(r + 1, c, Top, weight, true);
    }
}

void Sheet::ruleRight(int c, int r1, int r2, int weight)
{
    for (int r = r1; r <= r2; ++r) {
        setEdge(r, c, RightSide, weight, true);
        if (c + 1 < m_columns)
            setEdge(r, c + 1, LeftSide, weight, true);
    }
}

void Sheet::diagonal(int r, int c, int type)
{
    cell(r, c).diagonal = type;
}

void Sheet::pageSetup()
{
    worksheet_set_paper(m_sheet, 9);   // A4
    worksheet_set_portrait(m_sheet);
    worksheet_set_margins(m_sheet, 0.4, 0.4, 0.4, 0.4);
    worksheet_center_horizontally(m_sheet);
    worksheet_print_area(m_sheet, 0, 0, m_rows - 1, m_printColumns - 1);
    worksheet_fit_to_pages(m_sheet, 1, 1);
}

void Sheet::pageSetup(int scale, const std::vector<int> &breaks)
{
    worksheet_set_paper(m_sheet, 9);
    worksheet_set_portrait(m_sheet);
    worksheet_set_margins(m_sheet, 0.4, 0.4, 0.4, 0.4);
    worksheet_center_horizontally(m_sheet);
    worksheet_print_area(m_sheet, 0, 0, m_rows - 1, m_printColumns - 1);
    worksheet_set_print_scale(m_sheet, uint16_t(scale));
    std::vector<lxw_row_t> rows(breaks.begin(), breaks.end());
    // libxlsxwriter reads the breaks as an array ended by 0, hence the appended terminator.
    rows.push_back(0);
    worksheet_set_h_pagebreaks(m_sheet, rows.data());
}

void Sheet::write()
{
    // Maps each cell to the last Region that covers it; write uses it only to find cells that
    // belong to no box.
    std::map<std::pair<int, int>, const Region *> owner;
    for (const Region &g : m_regions)
        for (int r = g.r1; r <= g.r2; ++r)
            for (int c = g.c1; c <= g.c2; ++c)
                owner[{r, c}] = &g;

    const Style plain = [] { Style s; s.ruled = false; return s; }();
    for (const Region &g : m_regions) {
        // A cell's format joins the box's Style with that cell's own edges, so the cells along a
        // box's edge draw its outline and the inner cells draw only inner rules.
        auto fmt = [&](int r, int c) {
            const Cell &k = m_cells[{r, c}];
            return m_book.format(g.style, k.edges, k.diagonal);
        };
        // A box of more than one cell is merged, and then each of its other cells is written again
        // as a blank with its own format, so that each cell keeps its own edges.
        if (g.r1 != g.r2 || g.c1 != g.c2)
            worksheet_merge_range(m_sheet, g.r1, g.c1, g.r2, g.c2, "", fmt(g.r1, g.c1));
        for (int r = g.r1; r <= g.r2; ++r)
            for (int c = g.c1; c <= g.c2; ++c)
                if (r != g.r1 || c != g.c1)
                    worksheet_write_blank(m_sheet, r, c, fmt(r, c));
        // Content goes into the top-left cell. A formula is stored with an empty cached result,
        // and an empty text becomes a formatted blank.
        if (g.isNumber)
            worksheet_write_number(m_sheet, g.r1, g.c1, g.value, fmt(g.r1, g.c1));
        else if (g.isFormula)
            worksheet_write_formula_str(m_sheet, g.r1, g.c1, g.content.c_str(), fmt(g.r1, g.c1), "");
        else if (!g.content.empty())
            worksheet_write_string(m_sheet, g.r1, g.c1, g.content.c_str(), fmt(g.r1, g.c1));
        else
            worksheet_write_blank(m_sheet, g.r1, g.c1, fmt(g.r1, g.c1));
    }
    // Cells outside every box that carry a rule of a neighbour.
    for (const auto &[at, k] : m_cells)
        if (!owner.count(at))
            worksheet_write_blank(m_sheet, at.first, at.second, m_book.format(plain, k.edges, k.diagonal));
}

// The reference is absolute and uses the sheet's 1-based row: data(3) is DATA!$B$3, the third
// label written by dataSheet.
std::string data(int row)
{
    return "DATA!$B$" + std::to_string(row);
}

std::string shown(int row)
{
    const std::string d = data(row);
    return "IF(" + d + "=\"\",\"\"," + d + ")";
}

std::string eraDate(int row, const std::string &suffix)
{
    const std::string d = data(row);
    // A number is taken as a date and split into era, month and day. suffix lands inside the last
    // literal, so eraDate(5, "生") ends in 日生.
    return "IF(" + d + "=\"\",\"\",IF(ISNUMBER(" + d + ")," + eraOf(d) + "&\"年\"&MONTH(" + d + ")&\"月\"&DAY(" + d
        + ")&\"日" + suffix + "\"," + d + "))";
}

std::string eraMonth(int row)
{
    const std::string d = data(row);
    return "IF(" + d + "=\"\",\"\",IF(ISNUMBER(" + d + ")," + eraOf(d) + "&\"年\"&MONTH(" + d + ")&\"月\"," + d
        + "))";
}

std::string schoolYear(const std::string &y)
{
    // Only the year number is compared: 2019 gives 令和元年度 (2019 - 2018 = 1) and 2018 gives 平成30年度.
    return "IF(" + y + ">=2019,\"令和\"&" + eraYear("(" + y + "-2018)") + ",\"平成\"&" + eraYear("(" + y + "-1988)")
        + ")&\"年度\"";
}

std::string sex(int row)
{
    const std::string d = data(row);
    // Accepts the Boolean TRUE or FALSE or the texts "True" or "False"; any other value shows
    // empty.
    return "IF(" + d + "=\"\",\"\",IF(OR(" + d + "=TRUE," + d + "=\"True\"),\"男\",IF(OR(" + d + "=FALSE," + d
        + "=\"False\"),\"女\",\"\")))";
}

} // namespace tpl

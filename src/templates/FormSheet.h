#pragma once

#include <xlsxwriter.h>

#include <map>
#include <string>
#include <vector>

// Drawing a paper form on a spreadsheet grid: boxes (merged cells with a text
// or a formula, ruled round), heavier frames, rules inside, page set-up.
// Everything is collected first and written at the end, so the rules of a
// cell can be gathered from all the boxes that touch it.
namespace tpl {

enum class Align { Left, Centre, Right, Distributed };

struct Style
{
    double size = 9;
    bool bold = false;
    Align align = Align::Centre;
    bool top = false;        // at the top of the box, not centred
    bool wrap = false;
    bool shrink = false;     // narrowed to fit its box
    bool vertical = false;   // characters stacked downwards
    bool ruled = true;       // a thin rule round the box
    const char *numFormat = nullptr;
};

inline Style left(double size = 9) { Style s; s.size = size; s.align = Align::Left; return s; }
inline Style small(double size = 7) { Style s; s.size = size; return s; }

class Book
{
public:
    explicit Book(const std::string &path);
    ~Book();
    lxw_workbook *get() { return m_book; }
    lxw_format *format(const Style &style, const int edges[4], int diagonal);
    // Writes the file; false when it could not be written.
    bool close();

    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

private:
    lxw_workbook *m_book;
    std::map<std::string, lxw_format *> m_formats;
    bool m_closed = false;
};

class Sheet
{
public:
    // A sheet ruled into columns of equal width (pixels); rows default to rowHeight pixels.
    // Pixels are those of the page at 96 dpi as the calculating engine lays it out.
    Sheet(Book &book, const char *name, int columns, int columnPixels, int rows, int rowPixels);

    void columnPixels(int first, int last, int pixels);
    void rowPixels(int first, int last, int pixels);

    // A box from (r1, c1) to (r2, c2), both included, 0-based.
    void text(int r1, int c1, int r2, int c2, const std::string &text, const Style &style = {});
    void formula(int r1, int c1, int r2, int c2, const std::string &formula, const Style &style = {});
    void number(int r, int c, double value, const Style &style = {});
    // An empty ruled box.
    void box(int r1, int c1, int r2, int c2) { text(r1, c1, r2, c2, {}); }
    // A rule of the given weight round the rectangle (LXW_BORDER_MEDIUM for the form's outline).
    void frame(int r1, int c1, int r2, int c2, int weight = LXW_BORDER_MEDIUM);
    // Rules inside: below row r from c1 to c2, right of column c from r1 to r2.
    void ruleBelow(int r, int c1, int c2, int weight = LXW_BORDER_THIN);
    void ruleRight(int c, int r1, int r2, int weight = LXW_BORDER_THIN);
    void diagonal(int r, int c, int type = LXW_DIAGONAL_BORDER_UP);

    // A4 portrait, print area over the whole grid, fitted to one page.
    void pageSetup();
    // A form of several pages: a page break before each row of breaks, at a
    // fixed scale (percent), since fitting to pages would ignore the breaks.
    void pageSetup(int scale, const std::vector<int> &breaks);
    // Columns from this one on are working columns outside the printed form.
    void printColumns(int count) { m_printColumns = count; }

    void write();
    lxw_worksheet *get() { return m_sheet; }

private:
    struct Region
    {
        int r1, c1, r2, c2;
        std::string content;
        bool isFormula;
        bool isNumber;
        double value;
        Style style;
    };
    struct Cell
    {
        int edges[4] = {0, 0, 0, 0};   // top, bottom, left, right
        int diagonal = 0;
    };
    Cell &cell(int r, int c) { return m_cells[{r, c}]; }
    void setEdge(int r, int c, int side, int weight, bool override);
    void add(int r1, int c1, int r2, int c2, const std::string &content, bool isFormula, const Style &style);

    Book &m_book;
    lxw_worksheet *m_sheet;
    int m_columns, m_rows;
    int m_printColumns;
    std::vector<Region> m_regions;
    std::map<std::pair<int, int>, Cell> m_cells;
};

// Formula pieces. A reference to DATA!B<row>.
std::string data(int row);
// The value of a DATA row, empty (not 0) when the row is empty.
std::string shown(int row);
// A date of a DATA row in the era form: "平成20年5月1日"; a text that is not a date shows as it is.
std::string eraDate(int row, const std::string &suffix = {});
// Year and month only: "平成14年4月".
std::string eraMonth(int row);
// The school year of a year number expression: "令和8年度".
std::string schoolYear(const std::string &yearExpr);
// SEX "True"/"False" as 男/女.
std::string sex(int row);

} // namespace tpl

/*
 * Keeps the enrolled pupils in memory for the selection grid and the two selection reports.
 * build() reads the usedColumns() fields of every pupil in one query into Row::used and shows the
 * whole school; setView() picks the shown rows into m_viewRows as indexes into m_rows, so ticks
 * belong to pupils and survive any view change. The other columns are fetched by
 * readOtherColumns() on the first value() that asks for one, in a single query keyed by
 * STUDENT_ID, and places() says in which list each column sits. The session given to build() is
 * used again by that later read.
 */
#include "reports/selection/SelectionTable.h"

#include "data/engine/DataSession.h"
#include "data/engine/LocalPageCache.h"
#include "data/engine/QueryRows.h"
#include "reports/common/ClassList.h"
#include "reports/selection/SelectionQueries.h"

#include <algorithm>

namespace pelmora {

namespace {

// Places in usedColumns().
enum Used { StudentId, Gakunen, ClassCode, Bangou };

// Classes sort by code point, as both engines sort them; a missing value first.
int compare(const QVariant &a, const QVariant &b)
{
    // A null sorts before any value: compare(null, 3) is -1, and two nulls are equal.
    if (a.isNull() != b.isNull())
        return a.isNull() ? -1 : 1;
    if (a.isNull())
        return 0;
    // If either side is text, both compare as text, so "10" comes before "9".
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString());
    // Otherwise numbers compare by value, so 9 comes before 10.
    const qlonglong x = a.toLongLong();
    const qlonglong y = b.toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Where each column of the working table is kept: its place among the used
// columns or among the others.
struct Place
{
    bool used;
    int index;
};

const QList<Place> &places()
{
    // Built once. Used columns take their index in usedColumns(); the rest are numbered in
    // columns() order. KOURYU_CLASS becomes other 0 and BIRTHDAY other 1, the same order
    // readOtherColumns() stores them in.
    static const QList<Place> result = [] {
        QList<Place> list;
        int other = 0;
        for (const QString &name : SelectionTable::columns()) {
            const int used = int(SelectionTable::usedColumns().indexOf(name));
            list.append(used >= 0 ? Place{true, used} : Place{false, other++});
        }
        return list;
    }();
    return result;
}

} // namespace

const QStringList &SelectionTable::columns()
{
    static const QStringList names{
        u"STUDENT_ID"_qs, u"GAKUNEN"_qs, u"CLASS"_qs, u"BANGOU"_qs, u"KOURYU_CLASS"_qs, u"SEI"_qs, u"MEI"_qs,
        u"SEI_YOMI"_qs, u"MEI_YOMI"_qs, u"BIRTHDAY"_qs, u"BIRTH_ORDER"_qs, u"SEX"_qs, u"MOVEIN_DATE"_qs,
        u"MOVEOUT_DATE"_qs, u"HOGOSYA_ID"_qs, u"HOGOSYA"_qs, u"HOGOSYA_YOMI"_qs, u"ZOKUGARA"_qs, u"SEI2"_qs,
        u"FATHER"_qs, u"MOTHER"_qs, u"SEI2_YOMI"_qs, u"FATHER_YOMI"_qs, u"MOTHER_YOMI"_qs, u"ZIPCODE"_qs,
        u"ADDRESS_1"_qs, u"ADDRESS"_qs, u"ADDRESS2"_qs, u"TEL1"_qs,
    };
    return names;
}

const QStringList &SelectionTable::usedColumns()
{
    // The grid's columns, the views' keys and what the bus roster and the
    // labels print.
    static const QStringList names{u"STUDENT_ID"_qs, u"GAKUNEN"_qs, u"CLASS"_qs,    u"BANGOU"_qs,  u"SEI"_qs,
                                   u"MEI"_qs,        u"SEI_YOMI"_qs, u"MEI_YOMI"_qs, u"HOGOSYA"_qs};
    return names;
}

int SelectionTable::columnIndex(const QString &column)
{
    // The name is upper-cased first, so "sei" finds SEI. The -1 for an unknown name makes value()
    // return a null QVariant.
    return int(columns().indexOf(column.toUpper()));
}

void SelectionTable::build(DataSession &session, int topGrade, const QDate &day)
{
    // Rows are gathered locally and stored only at the end, so a throwing query leaves the
    // previous table and view as they were.
    std::vector<Row> rows;
    {
        const LocalPageCache cache(session);
        QSqlQuery query = session.exec(selectionQueries::enrolledPupils(topGrade, usedColumns()),
                                       selectionQueries::enrolledParams(day));
        const int count = int(usedColumns().size());
        // Each value goes in at the place of its column in usedColumns(), which is what the Used
        // enum indexes.
        while (nextRow(query)) {
            // A new Row starts ticked, so every pupil of a fresh build is ticked.
            Row row;
            row.used.reserve(count);
            for (int column = 0; column < count; ++column)
                row.used.append(query.value(column));
            rows.push_back(std::move(row));
        }
    }
    m_rows = std::move(rows);
    m_session = &session;
    m_topGrade = topGrade;
    m_day = day;
    // Cleared so the new rows get their other columns on the next demand.
    m_otherRead = false;
    setView(SelectionView::school());
}

void SelectionTable::readOtherColumns() const
{
    // Runs at most once per build. Without a session nothing is read, and those columns stay null.
    if (m_otherRead || !m_session)
        return;
    // STUDENT_ID goes first so each result row can be matched to its pupil. The rest follow
    // columns() order, matching the indexes from places().
    QStringList names{u"STUDENT_ID"_qs};
    for (const QString &name : columns()) {
        if (!usedColumns().contains(name))
            names << name;
    }
    QHash<qlonglong, QVariantList> byId;
    // Same grades and day as build(), so the same pupils come back. A pupil not returned gets the
    // list of nulls below.
    QSqlQuery query = m_session->exec(selectionQueries::enrolledPupils(m_topGrade, names),
                                      selectionQueries::enrolledParams(m_day));
    while (nextRow(query)) {
        QVariantList values;
        for (int column = 1; column < names.size(); ++column)
            values.append(query.value(column));
        byId.insert(query.value(0).toLongLong(), values);
    }
    // One null QVariant for each other column.
    const QVariantList missing(names.size() - 1);
    for (const Row &row : m_rows)
        row.other = byId.value(row.used.at(StudentId).toLongLong(), missing);
    m_otherRead = true;
}

void SelectionTable::setView(const SelectionView &view)
{
    m_view = view;
    m_viewRows.clear();
    m_viewRows.reserve(m_rows.size());
    // A support class is matched by class code alone, whatever grade the pupil is in.
    const bool supportClass = view.kind == SelectionView::Class && view.grade == classList::SupportClassGrade;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const QVariantList &values = m_rows[size_t(i)].used;
        bool shown = true;
        if (view.kind == SelectionView::Grade)
            shown = values.at(Gakunen).toInt() == view.grade;
        else if (view.kind == SelectionView::Class)
            shown = (supportClass || values.at(Gakunen).toInt() == view.grade) && !values.at(ClassCode).isNull()
                    && values.at(ClassCode).toString() == view.classCode;
        if (shown)
            m_viewRows.push_back(i);
    }
    // A class view is reordered by number, nulls first. The stable sort keeps the school order
    // (grade, class, number, id) among equal numbers, so two pupils numbered 1 in a support class
    // stay lower grade first.
    if (view.kind == SelectionView::Class) {
        std::stable_sort(m_viewRows.begin(), m_viewRows.end(), [this](int a, int b) {
            return compare(m_rows[size_t(a)].used.at(Bangou), m_rows[size_t(b)].used.at(Bangou)) < 0;
        });
    }
}

QVariant SelectionTable::value(int viewRow, int column) const
{
    // An out-of-range row or column, including -1 from columnIndex(), gives a null QVariant.
    if (viewRow < 0 || viewRow >= viewCount() || column < 0 || column >= columns().size())
        return QVariant();
    const Row &row = m_rows[size_t(m_viewRows[size_t(viewRow)])];
    const Place place = places().at(column);
    if (place.used)
        return row.used.at(place.index);
    // The first call for any other column reads all other columns for every row and may throw.
    readOtherColumns();
    return row.other.value(place.index);
}

QVariant SelectionTable::value(int viewRow, const QString &column) const
{
    return value(viewRow, columnIndex(column));
}

bool SelectionTable::ticked(int viewRow) const
{
    // An out-of-range row reads as unticked.
    return viewRow >= 0 && viewRow < viewCount() && m_rows[size_t(m_viewRows[size_t(viewRow)])].ticked;
}

void SelectionTable::setTicked(int viewRow, bool ticked)
{
    // An out-of-range row is ignored.
    if (viewRow >= 0 && viewRow < viewCount())
        m_rows[size_t(m_viewRows[size_t(viewRow)])].ticked = ticked;
}

void SelectionTable::tickAll(bool ticked)
{
    // Only rows in the current view change; rows hidden by it keep their ticks.
    for (int row : m_viewRows)
        m_rows[size_t(row)].ticked = ticked;
}

QList<QVariantList> SelectionTable::tickedRows() const
{
    QList<QVariantList> rows;
    // Only the used values are copied, in view order, so columns outside usedColumns() are absent
    // here.
    for (int row : m_viewRows) {
        if (m_rows[size_t(row)].ticked)
            rows.append(m_rows[size_t(row)].used);
    }
    return rows;
}

} // namespace pelmora

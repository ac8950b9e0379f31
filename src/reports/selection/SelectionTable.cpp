#include "reports/selection/SelectionTable.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "reports/common/ClassList.h"
#include "reports/selection/SelectionQueries.h"

#include <algorithm>

namespace pelmora {

namespace {

enum Column { StudentId, Gakunen, ClassCode, Bangou };


// Classes sort by code point, as both engines sort them; a missing value first.
int compare(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return a.isNull() ? -1 : 1;
    if (a.isNull())
        return 0;
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString());
    const qlonglong x = a.toLongLong();
    const qlonglong y = b.toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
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

void SelectionTable::build(DataSession &session, int topGrade, const QDate &day)
{
    const QStringList &names = columns();
    m_columnIndex.clear();
    for (int i = 0; i < names.size(); ++i)
        m_columnIndex.insert(names.at(i), i);

    std::vector<Row> rows;
    QSqlQuery query = session.exec(selectionQueries::enrolledPupils(topGrade), selectionQueries::enrolledParams(day));
    const int count = int(names.size());
    while (nextRow(query)) {
        Row row;
        row.values.reserve(count);
        for (int column = 0; column < count; ++column)
            row.values.append(query.value(column));
        rows.push_back(std::move(row));
    }
    m_rows = std::move(rows);
    setView(SelectionView::school());
}

void SelectionTable::setView(const SelectionView &view)
{
    m_view = view;
    m_viewRows.clear();
    m_viewRows.reserve(m_rows.size());
    const bool supportClass = view.kind == SelectionView::Class && view.grade == classList::SupportClassGrade;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const QVariantList &values = m_rows[size_t(i)].values;
        bool shown = true;
        if (view.kind == SelectionView::Grade)
            shown = values.at(Gakunen).toInt() == view.grade;
        else if (view.kind == SelectionView::Class)
            shown = (supportClass || values.at(Gakunen).toInt() == view.grade) && !values.at(ClassCode).isNull()
                    && values.at(ClassCode).toString() == view.classCode;
        if (shown)
            m_viewRows.push_back(i);
    }
    if (view.kind == SelectionView::Class) {
        std::stable_sort(m_viewRows.begin(), m_viewRows.end(), [this](int a, int b) {
            return compare(m_rows[size_t(a)].values.at(Bangou), m_rows[size_t(b)].values.at(Bangou)) < 0;
        });
    }
}

QVariant SelectionTable::value(int viewRow, int column) const
{
    if (viewRow < 0 || viewRow >= viewCount() || column < 0 || column >= columns().size())
        return QVariant();
    return m_rows[size_t(m_viewRows[size_t(viewRow)])].values.at(column);
}

QVariant SelectionTable::value(int viewRow, const QString &column) const
{
    return value(viewRow, columnIndex(column));
}

bool SelectionTable::ticked(int viewRow) const
{
    return viewRow >= 0 && viewRow < viewCount() && m_rows[size_t(m_viewRows[size_t(viewRow)])].ticked;
}

void SelectionTable::setTicked(int viewRow, bool ticked)
{
    if (viewRow >= 0 && viewRow < viewCount())
        m_rows[size_t(m_viewRows[size_t(viewRow)])].ticked = ticked;
}

void SelectionTable::tickAll(bool ticked)
{
    for (int row : m_viewRows)
        m_rows[size_t(row)].ticked = ticked;
}

QList<QVariantList> SelectionTable::tickedRows() const
{
    QList<QVariantList> rows;
    for (int row : m_viewRows) {
        if (m_rows[size_t(row)].ticked)
            rows.append(m_rows[size_t(row)].values);
    }
    return rows;
}

} // namespace pelmora

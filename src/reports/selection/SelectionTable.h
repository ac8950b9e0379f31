#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace pelmora {

class DataSession;

// Which of the working table's pupils a view shows: the whole school, one
// grade, or one class (a special-support class by its code alone).
struct SelectionView
{
    enum Kind { School, Grade, Class };
    Kind kind = School;
    int grade = 0;
    QString classCode;

    static SelectionView school() { return {}; }
    static SelectionView ofGrade(int grade) { return {Grade, grade, {}}; }
    static SelectionView ofClass(int grade, const QString &code) { return {Class, grade, code}; }
};

// The working table of the pupil selection: the pupils enrolled on a day,
// each with its household's names, address and telephone, and a tick.
// It lives in memory and is rebuilt at every opening; a view narrows it
// without changing the ticks. A pupil whose household record is missing is
// kept, with empty guardian fields.
//
// Opening reads only the fields the grid and the two forms use
// (usedColumns); the others are read, for the whole table at once, when one
// of them is first asked for. On a large register that keeps the opening to
// a fraction of reading every field.
class SelectionTable
{
public:
    // The columns, in the order of the working table (the tick is apart).
    static const QStringList &columns();
    // The columns read at opening, in the order of tickedRows().
    static const QStringList &usedColumns();

    // Reads the pupils of grades 1 to `topGrade` enrolled on `day`, every
    // one ticked; throws pelmora::Error. The session must outlive the table
    // (the other fields are read from it on demand).
    void build(DataSession &session, int topGrade, const QDate &day = QDate::currentDate());

    int pupilCount() const { return int(m_rows.size()); }

    void setView(const SelectionView &view);
    const SelectionView &view() const { return m_view; }
    // Rows of the current view, in its order (whole school and grade by
    // grade, class and number; a class by number).
    int viewCount() const { return int(m_viewRows.size()); }
    // Any column; one that is not in usedColumns() is read on first use
    // (throws pelmora::Error when that read fails).
    QVariant value(int viewRow, int column) const;
    QVariant value(int viewRow, const QString &column) const;

    bool ticked(int viewRow) const;
    void setTicked(int viewRow, bool ticked);
    // Every row of the current view ticked or unticked; the others stay.
    void tickAll(bool ticked);

    // The ticked rows of the current view, in its order, with the values
    // of usedColumns().
    QList<QVariantList> tickedRows() const;
    // The place of a column in columns(); -1 for an unknown one.
    static int columnIndex(const QString &column);

private:
    struct Row
    {
        QVariantList used;           // usedColumns()
        mutable QVariantList other;  // the other columns, once read
        bool ticked = true;
    };

    void readOtherColumns() const;

    std::vector<Row> m_rows;
    std::vector<int> m_viewRows;
    SelectionView m_view;
    DataSession *m_session = nullptr;
    int m_topGrade = 0;
    QDate m_day;
    mutable bool m_otherRead = false;
};

} // namespace pelmora

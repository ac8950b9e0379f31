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
class SelectionTable
{
public:
    // The columns, in the order of the working table (the tick is apart).
    static const QStringList &columns();

    // Reads the pupils of grades 1 to `topGrade` enrolled on `day`, every
    // one ticked; throws pelmora::Error.
    void build(DataSession &session, int topGrade, const QDate &day = QDate::currentDate());

    int pupilCount() const { return int(m_rows.size()); }

    void setView(const SelectionView &view);
    const SelectionView &view() const { return m_view; }
    // Rows of the current view, in its order (whole school and grade by
    // grade, class and number; a class by number).
    int viewCount() const { return int(m_viewRows.size()); }
    QVariant value(int viewRow, int column) const;
    QVariant value(int viewRow, const QString &column) const;

    bool ticked(int viewRow) const;
    void setTicked(int viewRow, bool ticked);
    // Every row of the current view ticked or unticked; the others stay.
    void tickAll(bool ticked);

    // The ticked rows of the current view, in its order.
    QList<QVariantList> tickedRows() const;
    int columnIndex(const QString &column) const { return m_columnIndex.value(column.toUpper(), -1); }

private:
    struct Row
    {
        QVariantList values;
        bool ticked = true;
    };

    std::vector<Row> m_rows;
    std::vector<int> m_viewRows;
    SelectionView m_view;
    QHash<QString, int> m_columnIndex;
};

} // namespace pelmora

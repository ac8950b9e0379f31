#pragma once

#include "data/datasets/LookupTable.h"
#include "windows/RecordWindow.h"

#include <functional>

class QLabel;
class QPushButton;

namespace pelmora {

class DataGrid;
class DataSession;
class ModelPane;

// A class at a time, its pupils put into groups: the pupils of the class
// current in the class navigator in an editable grid (every pupil recorded
// in the class, left or not), the class's name and teacher under it. The
// cleaning-group and club windows differ only in their columns.
class ClassGroupWindow : public RecordWindow
{
    Q_OBJECT
public:
    struct Column
    {
        const char *field;
        const char *title;
        int widthChars;
        // A drop-down of choices that stores the key; empty for none.
        std::function<QList<LookupChoice>()> choices = {};
    };

    ModelPane *classes() const { return m_classes; }
    ModelPane *pupils() const { return m_pupils; }
    DataGrid *grid() const { return m_grid; }
    QLabel *className() const { return m_className; }
    QLabel *teacherName() const { return m_teacherName; }

    void ExecuteSQL();
    bool FormClose() override;

protected:
    ClassGroupWindow(DataSession &session, const char *caption, const QString &pupilDataset,
                     const QList<Column> &columns, QWidget *parent);

    DataSession &m_session;

private:
    ModelPane *m_classes;
    ModelPane *m_pupils;
    DataGrid *m_grid;
    QLabel *m_className;
    QLabel *m_teacherName;
    QPushButton *m_close;
};

// 学級別清掃班設定: groups and roles.
class TForm_Seisouhan : public ClassGroupWindow
{
    Q_OBJECT
public:
    explicit TForm_Seisouhan(DataSession &session, QWidget *parent = nullptr);
};

// 学級別部活動設定: clubs.
class TForm_ClubSet : public ClassGroupWindow
{
    Q_OBJECT
public:
    explicit TForm_ClubSet(DataSession &session, QWidget *parent = nullptr);
};

} // namespace pelmora

/*
 * A record window with two panes on one session: the classes pane, moved by its navigator, and the
 * pupils pane, edited in the grid. Each change of class calls ExecuteSQL, which reloads that
 * class's pupils and shows the class name and teacher. The classes pane runs FormClose as its
 * leave check, which finishes grid edits and posts the pupils. The two subclasses only pass a
 * caption, a pupil dataset and their columns, then add one drop-down that reads the pupils model.
 */
#include "groups/windows/ClassGroupWindow.h"
#include "groups/windows/GroupsWindowTexts.h"

#include "common/Error.h"
#include "data/datasets/DatasetCatalog.h"
#include "data/datasets/DatasetModel.h"
#include "groups/ClassPupils.h"
#include "records/ModelCursor.h"
#include "records/windows/PanelParts.h"
#include "widgets/DataGrid.h"
#include "widgets/DataNavigator.h"
#include "widgets/Prompts.h"
#include "windows/RecordPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace pelmora {

using namespace groupsWindowTexts;

namespace {

// Relabels the dataset's columns named in the list with their titles; a field the dataset does not
// have is skipped.
DatasetDef titled(const QString &name, const QList<ClassGroupWindow::Column> &columns)
{
    DatasetDef def = dataset(name);
    for (const ClassGroupWindow::Column &c : columns)
        if (const int i = def.columnIndex(QString::fromLatin1(c.field)); i >= 0)
            def.columns[i].label = QString::fromUtf8(c.title);
    return def;
}

} // namespace

ClassGroupWindow::ClassGroupWindow(DataSession &session, const char *caption, const QString &pupilDataset,
                                   const QList<Column> &columns, QWidget *parent)
    : RecordWindow(parent), m_session(session),
      m_classes(new ModelPane(session, dataset(QStringLiteral("TClass")), this)),
      m_pupils(new ModelPane(session, titled(pupilDataset, columns), this)), m_grid(new DataGrid(this)),
      m_className(new QLabel(this)), m_teacherName(new QLabel(this)),
      m_close(new QPushButton(QString::fromUtf8(Close), this))
{
    setWindowTitle(QString::fromUtf8(caption));
    DatasetModel *model = m_pupils->model();
    m_grid->setModel(model);
    m_grid->setEnterMovesToNextColumn(true);
    QList<int> shown;
    int width = 0;
    // Each listed column gets its width in characters and its drop-down, if any, and the widths
    // add up to the grid's minimum width.
    for (const Column &c : columns) {
        const int column = model->columnOf(QString::fromLatin1(c.field));
        shown << column;
        m_grid->setColumnWidth(column, panelParts::chars(m_grid, c.widthChars));
        width += m_grid->columnWidth(column);
        if (c.choices)
            m_grid->setLookupColumn(column, c.choices);
    }
    QHeaderView *header = m_grid->horizontalHeader();
    // Moves the header sections so that the visual order follows the list, with the first listed
    // field leftmost.
    for (int i = 0; i < shown.size(); ++i)
        header->moveSection(header->visualIndex(shown[i]), i);
    // Every model column that is not listed is hidden.
    for (int c = 0; c < model->columnCount(); ++c)
        m_grid->setColumnHidden(c, !shown.contains(c));
    // The grid is at least 40 pixels wider than its shown columns and tall enough for 18 rows.
    m_grid->setMinimumWidth(width + 40);
    m_grid->setMinimumHeight(m_grid->verticalHeader()->defaultSectionSize() * 18);

    DataNavigator *navigator = m_classes->addNavigator(
        DataNavigator::First | DataNavigator::Prior | DataNavigator::Next | DataNavigator::Last, this);
    // Leaving a class posts its pupils first.
    m_classes->setLeaveAlso([this] { return FormClose(); });
    connect(m_classes, &RecordPane::currentChanged, this, &ClassGroupWindow::ExecuteSQL);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QString::fromUtf8(ClassLabel), this));
    m_className->setMinimumWidth(panelParts::chars(this, 8));
    bottom->addWidget(m_className);
    bottom->addWidget(new QLabel(QString::fromUtf8(TeacherLabel), this));
    m_teacherName->setMinimumWidth(panelParts::chars(this, 8));
    bottom->addWidget(m_teacherName);
    bottom->addWidget(navigator);
    bottom->addStretch();
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);

    m_classes->load({}, dataset(QStringLiteral("TClass")).orderBy);
}

void ClassGroupWindow::ExecuteSQL()
{
    const int row = m_classes->cursor()->current();
    const DatasetModel *classes = m_classes->model();
    // With no current class, for example an empty class table, a condition that matches nothing
    // empties the grid while keeping its columns, and both labels are cleared.
    if (row < 0) {
        m_pupils->load({QStringLiteral("1 = 0"), {}}, classPupils::order());
        m_className->clear();
        m_teacherName->clear();
        return;
    }
    // The grade and class come from the current class row, and classPupils::of handles the
    // special-support grade.
    m_pupils->load(classPupils::of(classes->value(row, QStringLiteral("GAKUNEN")),
                                   classes->value(row, QStringLiteral("CLASS")).toString()),
                   classPupils::order());
    m_className->setText(classes->value(row, QStringLiteral("CLASS_NAME")).toString());
    // A class without a teacher (or with a number nobody has) shows no name.
    m_teacherName->setText(classes->value(row, QStringLiteral("TANNINNAME")).toString());
}

bool ClassGroupWindow::FormClose()
{
    // The open editor's text reaches the model first, and a new row that was never edited is
    // dropped so the post does not try to save it.
    m_grid->commitOpenEditor();
    m_grid->discardUntouchedRow();
    return m_pupils->post();
}

TForm_Seisouhan::TForm_Seisouhan(DataSession &session, QWidget *parent)
    : ClassGroupWindow(session, CleaningCaption, QStringLiteral("QStudentForSeisouhan"),
                       {{"BANGOU", NumberColumn, 3},
                        {"SEI", SeiColumn, 6},
                        {"MEI", MeiColumn, 6},
                        {"SEISOU_ID", GroupIdColumn, 4, [&session] { return classPupils::cleaningGroupChoices(session); }},
                        {"SEISOUHAN", GroupColumn, 8},
                        {"SEISOU_YAKU", RoleIdColumn, 4},
                        {"YAKUWARI", RoleColumn, 8},
                        {"BASYO", AreaColumn, 12}},
                       parent)
{
    setObjectName(QStringLiteral("TForm_Seisouhan"));
    // The role drop-down is set here rather than in the column list because it reads the pupils
    // pane's model, which exists only once the base is built.
    const int role = pupils()->model()->columnOf(QStringLiteral("SEISOU_YAKU"));
    grid()->setLookupColumn(role, [this] { return pupils()->model()->lookupChoices(QStringLiteral("YAKUWARI")); });
}

TForm_ClubSet::TForm_ClubSet(DataSession &session, QWidget *parent)
    : ClassGroupWindow(session, ClubSetCaption, QStringLiteral("QStudentForClub"),
                       {{"BANGOU", NumberColumn, 3},
                        {"SEI", SeiColumn, 6},
                        {"MEI", MeiColumn, 6},
                        {"CLUB_ID", ClubIdColumn, 5},
                        {"CLUBNAME", ClubColumn, 12}},
                       parent)
{
    setObjectName(QStringLiteral("TForm_ClubSet"));
    // The club drop-down comes from the pupils model's CLUBNAME lookup, set after the base for the
    // same reason as the role column.
    const int club = pupils()->model()->columnOf(QStringLiteral("CLUB_ID"));
    grid()->setLookupColumn(club, [this] { return pupils()->model()->lookupChoices(QStringLiteral("CLUBNAME")); });
}

} // namespace pelmora

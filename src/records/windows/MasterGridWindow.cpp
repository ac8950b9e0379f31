/*
 * Builds a modal dialog around one DataGrid over a DatasetModel whose definition takes titles and
 * read-only flags from a GridEditorSetup. The setup's columns are shown in their listed order at
 * computed widths, and every other column is hidden. Subclasses call load() once they are built.
 * Every close goes through reject(), which posts the pending row first. A refused post is reported
 * later through a queued connection.
 */
#include "records/windows/MasterGridWindow.h"
#include "records/windows/MasterGridTexts.h"
#include "records/windows/PanelParts.h"
#include "common/Error.h"
#include "data/datasets/DatasetCatalog.h"
#include "data/datasets/DatasetModel.h"
#include "widgets/DataGrid.h"
#include "widgets/Prompts.h"
#include "widgets/RefusedPost.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace pelmora {

using namespace masterGridTexts;

// Copies the dataset's definition and overrides only the columns the setup names. Names not in the
// dataset are skipped, and readOnly is only ever turned on, never off.
DatasetDef MasterGridWindow::definitionFor(const GridEditorSetup &setup)
{
    // The window's titles name the fields in its messages too.
    DatasetDef def = dataset(QString::fromLatin1(setup.dataset));
    for (const GridColumn &g : setup.columns) {
        const int i = def.columnIndex(QString::fromLatin1(g.name));
        if (i < 0)
            continue;
        def.columns[i].label = QString::fromUtf8(g.title);
        if (g.readOnly)
            def.columns[i].readOnly = true;
    }
    return def;
}

// Only the title hint is given after CustomizeWindowHint, so the window requests no close button.
MasterGridWindow::MasterGridWindow(DataSession &session, const GridEditorSetup &setup, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_model(new DatasetModel(session, definitionFor(setup), this)), m_grid(new DataGrid(this)),
      m_notes(new QVBoxLayout), m_close(new QPushButton(QString::fromUtf8(Close), this))
{
    setWindowTitle(QString::fromUtf8(setup.caption));
    setModal(true);
    // Messages wait until the step that refused has finished.
    connect(m_model, &DatasetModel::refused, this, [this](const QString &m) { showRefusedPost(this, *m_model, m); },
            Qt::QueuedConnection);

    m_grid->setModel(m_model);
    m_grid->setEnterMovesToNextColumn(setup.enterMovesNext);
    int shownWidth = 0;
    QList<int> shown;
    // Each width is the larger of the character width and the title width plus 16. For example,
    // with a 14 px full-width character, 5 characters give 14*5+12 = 82 px. A 4-character title
    // gives 56+16 = 72 px, so the column gets 82 px.
    for (const GridColumn &g : setup.columns) {
        const int column = m_model->columnOf(QString::fromLatin1(g.name));
        if (column < 0)
            continue;
        shown << column;
        m_grid->setColumnInputMode(column, g.mode);
        if (m_model->definition().columns[column].kind == ColumnKind::Lookup) {
            const QString name = QString::fromLatin1(g.name);
            m_grid->setLookupColumn(column, [this, name] { return m_model->lookupChoices(name); });
        }
        const int width = qMax(panelParts::chars(m_grid, g.widthChars),
                               m_grid->horizontalHeader()->fontMetrics().horizontalAdvance(QString::fromUtf8(g.title)) + 16);
        m_grid->setColumnWidth(column, width);
        shownWidth += width;
    }
    QHeaderView *header = m_grid->horizontalHeader();
    // The lookup uses visualIndex each time because earlier moves shift positions. After the loop
    // the shown columns occupy visual positions 0 to n-1 in setup order.
    for (int i = 0; i < shown.size(); ++i)
        header->moveSection(header->visualIndex(shown[i]), i);
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_grid->setColumnHidden(c, !shown.contains(c));
    header->setStretchLastSection(true);
    // Wide enough for the columns, and for the hint and the button below.
    m_grid->setMinimumWidth(qMax(shownWidth + m_grid->verticalScrollBar()->sizeHint().width() + 8,
                                  panelParts::fullWidthChar(m_grid) * 24));
    // Room for about 14 rows at the default row height.
    m_grid->setMinimumHeight(m_grid->verticalHeader()->defaultSectionSize() * 14);

    m_close->setDefault(true);
    // close() on a dialog ends in reject(), so the button also posts the pending row.
    connect(m_close, &QPushButton::clicked, this, &MasterGridWindow::Button1Click);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QString::fromUtf8(DeleteHint), this));
    bottom->addStretch();
    bottom->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(m_notes);
    layout->addLayout(bottom);
}

MasterGridWindow::~MasterGridWindow() = default;

QLabel *MasterGridWindow::addNote(const QString &text)
{
    // The label is parented to the dialog; the notes layout sits between the grid and the bottom
    // row.
    auto *label = new QLabel(text, this);
    m_notes->addWidget(label);
    return label;
}

void MasterGridWindow::load()
{
    // A failed read still lets the window open; the message comes from loadFailureMessage, which
    // subclasses may override.
    try {
        m_model->reload();
    } catch (const Error &e) {
        warn(this, loadFailureMessage(e.message()));
    }
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, m_grid->horizontalHeader()->logicalIndex(0)));
}

bool MasterGridWindow::postPending()
{
    // What is typed in an open cell goes into the row first; a new row left
    // empty is dropped, as leaving it in the grid does.
    m_grid->commitOpenEditor();
    m_grid->discardUntouchedRow();
    // When submit returns false, reject() returns early and the dialog stays open with the row.
    return m_model->submit();
}

void MasterGridWindow::Button1Click()
{
    close();
}

void MasterGridWindow::reject()
{
    // Every way of closing comes here: the button, Escape, the close event.
    if (!postPending())
        return;
    QDialog::reject();
}

void MasterGridWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring happens only on the first show, and is skipped while screen() is null.
    if (!m_centred && screen()) {
        m_centred = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
}

} // namespace pelmora

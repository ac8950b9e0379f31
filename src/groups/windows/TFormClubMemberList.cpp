/*
 * Shows a dialog with the clubs from clubMembers::clubs in a left grid and the members of the
 * current club in a right grid, both read-only. The constructor builds the grids and layout, then
 * calls FormShow, which fills the club grid with its signals blocked, selects row 0 and calls
 * DoQuery once. After that, each change of the current club cell runs DoQuery again. DoQuery keeps
 * m_members as the list the grid shows, and the print and export buttons act on that list and on
 * currentClub(), which maps the current club row back into m_clubs. A failed data call shows a
 * warning and leaves the member list empty.
 */
#include "groups/windows/TFormClubMemberList.h"
#include "groups/windows/GroupsWindowTexts.h"

#include "common/Error.h"
#include "groups/ClubExport.h"
#include "records/windows/PanelParts.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "widgets/DesktopOpen.h"
#include "widgets/Prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>

namespace pelmora {

using namespace groupsWindowTexts;

namespace {

// Builds a table with one column per heading, owned by parent, with no in-place editing and a
// single whole-row selection; callers add the rows later.
QTableWidget *readOnlyGrid(QWidget *parent, const QStringList &headings)
{
    auto *grid = new QTableWidget(0, int(headings.size()), parent);
    grid->setHorizontalHeaderLabels(headings);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // Rows as low as the editable grids', so a class's members fit on screen.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    // The last column takes whatever width is left, so no empty band shows at the grid's right
    // edge.
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace

TFormClubMemberList::TFormClubMemberList(DataSession &session, const SchoolInfo &school,
                                         std::function<void(int)> print, QWidget *parent)
    : QDialog(parent), m_session(session), m_school(school), m_print(std::move(print)),
      m_clubGrid(readOnlyGrid(this, {QString::fromUtf8(ClubNameColumn)})),
      m_memberGrid(readOnlyGrid(this, [] {
          // The member headings come from MemberColumns, converted from UTF-8 and kept in their
          // order.
          QStringList h;
          for (const char *t : MemberColumns)
              h << QString::fromUtf8(t);
          return h;
      }())),
      m_printButton(new QPushButton(QString::fromUtf8(PrintList), this)),
      m_exportButton(new QPushButton(QString::fromUtf8(ExportList), this)),
      m_close(new QPushButton(QString::fromUtf8(Close), this))
{
    setObjectName(QStringLiteral("TFormClubMemberList"));
    setWindowTitle(QString::fromUtf8(MemberListCaption));
    m_printButton->setObjectName(QStringLiteral("BtnList1"));
    m_printButton->setToolTip(QString::fromUtf8(PrintListHint));
    m_exportButton->setObjectName(QStringLiteral("BtnListExport"));
    m_exportButton->setToolTip(QString::fromUtf8(ExportListHint));
    // With auto-default off, Enter pressed in a grid does not trigger one of these buttons.
    for (QPushButton *b : {m_printButton, m_exportButton, m_close})
        b->setAutoDefault(false);
    m_clubGrid->setMinimumWidth(panelParts::chars(this, 14));
    // Widths in characters of the six member columns, in the order DoQuery fills them: grade,
    // classCode, sei, mei, seiYomi, meiYomi.
    const int widths[] = {3, 3, 6, 6, 8, 8};
    int width = 0;
    for (int c = 0; c < 6; ++c) {
        m_memberGrid->setColumnWidth(c, panelParts::chars(m_memberGrid, widths[c]));
        width += m_memberGrid->columnWidth(c);
    }
    // Every column in view beside the scroll bar: no sideways scrolling.
    width += m_memberGrid->verticalScrollBar()->sizeHint().width() + 2 * m_memberGrid->frameWidth();
    // Tall enough for 18 rows at the row height that readOnlyGrid set.
    m_memberGrid->setMinimumSize(width, m_memberGrid->verticalHeader()->defaultSectionSize() * 18);

    // Every change of the current club cell reloads the members, including changes made with the
    // keyboard. FormShow blocks this signal while it refills the club grid and calls DoQuery
    // itself.
    connect(m_clubGrid, &QTableWidget::currentCellChanged, this, [this] { DoQuery(); });
    connect(m_printButton, &QPushButton::clicked, this, &TFormClubMemberList::BtnList1Click);
    connect(m_exportButton, &QPushButton::clicked, this, &TFormClubMemberList::BtnListExportClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QString::fromUtf8(ClubsLabel), this));
    left->addWidget(m_clubGrid, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QString::fromUtf8(MembersLabel), this));
    right->addWidget(m_memberGrid, 1);
    auto *grids = new QHBoxLayout;
    grids->addLayout(left);
    grids->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_exportButton);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    // Fills both grids before the dialog is first shown.
    FormShow();
}

void TFormClubMemberList::FormShow()
{
    try {
        // On failure m_clubs keeps what it held before, which is empty when called from the
        // constructor.
        m_clubs = clubMembers::clubs(m_session);
    } catch (const Error &e) {
        warn(this, e.message());
    }
    // Blocks currentCellChanged while the rows are set, so DoQuery runs once below instead of on
    // every row change.
    const QSignalBlocker quiet(m_clubGrid);
    m_clubGrid->setRowCount(int(m_clubs.size()));
    for (int r = 0; r < m_clubs.size(); ++r)
        m_clubGrid->setItem(r, 0, new QTableWidgetItem(m_clubs[r].name));
    // Row 0 becomes current, so currentClub() returns the first club. With no clubs there is no
    // current row, and DoQuery shows an empty member list.
    if (!m_clubs.isEmpty())
        m_clubGrid->setCurrentCell(0, 0);
    DoQuery();
}

const Club *TFormClubMemberList::currentClub() const
{
    const int row = m_clubGrid->currentRow();
    // Grid rows match m_clubs by index because FormShow writes them in list order. A current row
    // of -1 (none) or one past the list gives nullptr.
    return row >= 0 && row < m_clubs.size() ? &m_clubs[row] : nullptr;
}

void TFormClubMemberList::DoQuery()
{
    // Cleared first, so a skipped or failed query leaves an empty grid rather than the previous
    // club's members.
    m_members.clear();
    // No club chosen (none registered): an empty list.
    if (const Club *club = currentClub()) {
        try {
            // The school's kind is passed to the query along with the club id.
            m_members = clubMembers::members(m_session, club->id, m_school.kind);
        } catch (const Error &e) {
            warn(this, e.message());
        }
    }
    m_memberGrid->setRowCount(int(m_members.size()));
    for (int r = 0; r < m_members.size(); ++r) {
        const ClubMember &m = m_members[r];
        // This order must match the headings and the widths set in the constructor.
        const QString values[] = {m.grade.toString(), m.classCode, m.sei, m.mei, m.seiYomi, m.meiYomi};
        for (int c = 0; c < 6; ++c) {
            auto *item = new QTableWidgetItem(values[c]);
            // The first two columns, grade and class, are centred.
            if (c < 2)
                item->setTextAlignment(Qt::AlignCenter);
            m_memberGrid->setItem(r, c, item);
        }
    }
}

void TFormClubMemberList::BtnList1Click()
{
    const Club *club = currentClub();
    // Printing needs a current club and at least one shown member; otherwise the user is told
    // there is nothing to print.
    if (!club || m_members.isEmpty()) {
        inform(this, QString::fromUtf8(NothingToPrint));
        return;
    }
    // The callback may be empty, in which case nothing is printed. The club id is handed over as
    // an int.
    if (m_print)
        m_print(club->id.toInt());
}

// Writes the m_members already shown, without a new query, titled with the club's name, or with an
// empty name when no club is current.
bool TFormClubMemberList::exportTo(const QString &path)
{
    const Club *club = currentClub();
    try {
        ExcelSaveAs(clubMemberBook(club ? club->name : QString(), m_members), path);
    } catch (const Error &e) {
        warn(this, e.message());
        return false;
    }
    return true;
}

void TFormClubMemberList::BtnListExportClick()
{
    const Club *club = currentClub();
    // Without a current club the click returns silently.
    if (!club)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests a file in the user's documents folder, named from ExportFileName with the club name
    // filled in.
    const QString path = QFileDialog::getSaveFileName(
        this, QString::fromUtf8(ExportDialogTitle), QDir(folder).filePath(QString(ExportFileName).arg(club->name)),
        QString::fromUtf8(ExportFilter));
    // A cancelled dialog gives an empty path. A failed write has already been warned about in
    // exportTo.
    if (path.isEmpty() || !exportTo(path))
        return;
    // Reports how many members were written, and the path with the platform's separators.
    inform(this, QString(Exported).arg(QString::number(m_members.size()), QDir::toNativeSeparators(path)));
    // The workbook opens in the desktop's spreadsheet program, where the
    // user prints or edits it.
    openSavedWorkbook(this, path);
}

} // namespace pelmora

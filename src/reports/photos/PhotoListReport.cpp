/*
 * Lays out and fills the face-photo list. build() sets up a landscape page with a header panel for
 * the class name and a body grid of Rows × Cols cells, each an image frame over a name. A
 * MasterDetailDriver walks the class list as master and each class's pupils as detail, calling
 * openClass when a class comes up to load its pupils. The data-change callbacks copy the current
 * class name and the current pupil into the header cell and the grid cell. prepare must run before
 * printing: it rebuilds the pupil queries, reloads the classes and restarts the driver.
 */
#include "reports/photos/PhotoListReport.h"

#include "reports/common/ClassList.h"
#include "reports/common/ClassPupils.h"
#include "reports/common/LayoutCells.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/ImageItem.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"
#include "reports/photos/PhotoListTexts.h"
#include "reports/roster/RosterRowTexts.h"

namespace pelmora {

namespace {

using enum LineStyle;
using classList::SupportClassGrade;

const QString PupilColumns = QStringLiteral("BANGOU, SEI, MEI, PHOTO");

// Width and BodyHeight are the page in layout pixels less the margins: 1123 − 72 = 1051 across,
// and 794 − 72 − 44 = 678 below the header.
constexpr qreal Width = 1123 - 2 * PhotoListReport::Margin;
constexpr qreal BodyHeight = 794 - 2 * PhotoListReport::Margin - PhotoListReport::HeaderHeight;
// Cell sizes are cut to whole pixels: 1051 / 7 gives 150, using 1050, and 678 / 3 gives 226;
// GridLeft then splits the one spare pixel as 0.5 on each side.
constexpr qreal CellWidth = qreal(int(Width) / PhotoListReport::Cols);
constexpr qreal CellHeight = qreal(int(BodyHeight) / PhotoListReport::Rows);
// Centres the photo across its cell: (150 − 145) / 2 = 2.5.
constexpr qreal PhotoLeft = (CellWidth - PhotoListReport::PhotoSize.width()) / 2;
constexpr qreal PhotoTop = 4;
// The name starts 2 below the photo, at 4 + 193 + 2 = 199, and with its height of 20 ends at 219,
// inside the 226-high cell.
constexpr qreal NameTop = PhotoTop + PhotoListReport::PhotoSize.height() + 2;
// The grid is centred across the page.
constexpr qreal GridLeft = (Width - CellWidth * PhotoListReport::Cols) / 2;

} // namespace

PhotoListReport::PhotoListReport(DataSession &session)
    : m_session(session),
      m_driver(m_classes, m_pupils,
               {.masterChanged = [this] { dsMastDataChange(); },
                .openDetails = [this](int) { openClass(); },
                // The cells after a class's last pupil print nothing, not even a frame.
                .printCell = [](int, int, const QRectF &, PrintStatus &status) {
                    // Only BordersOnly becomes Skip; cells that hold a pupil keep their status and
                    // print as usual.
                    if (status == PrintStatus::BordersOnly)
                        status = PrintStatus::Skip;
                }})
{
    // build must come first, because it creates the panels that attach hands to the driver, and
    // those pointers are null until then.
    build();
    setMaster(&m_classes);
    m_pupils.dataChanged = [this] { DSLineDataChange(); };
    m_driver.attach(*LRGridPanel1, *LRLayoutPanel2);
}

// Adds the margins and the grid's offset to the cell's place in the grid; e.g. col 1, row 0 lies
// at x = 36 + 0.5 + 150 = 186.5, y = 36 + 44 = 80, 150 × 226.
QRectF PhotoListReport::cellRect(int col, int row)
{
    return QRectF(Margin + GridLeft + col * CellWidth, Margin + HeaderHeight + row * CellHeight, CellWidth,
                  CellHeight);
}

QRectF PhotoListReport::photoRect(int col, int row)
{
    // The photo box sits 2.5 right of and 4 below the cell's corner, at the fixed PhotoSize.
    return QRectF(cellRect(col, row).topLeft() + QPointF(PhotoLeft, PhotoTop), QSizeF(PhotoSize));
}

StoredPicture PhotoListReport::framedPhoto(const QByteArray &stored)
{
    return StoredPicture{stored, PhotoSize};
}

void PhotoListReport::build()
{
    PageSetup &setup = page().setup();
    setup.orientation = PageOrientation::Landscape;
    setup.margins = QMarginsF(Margin, Margin, Margin, Margin);
    setup.title = photoListTexts::Caption;

    LRLayoutPanel1 = page().addLayoutPanel(PanelAlign::Top, HeaderHeight);
    LRClass = addCell(*LRLayoutPanel1, QRectF(Width / 2 - 200, 8, 400, 26), {.pixelSize = 19, .narrowToFit = true});

    LRLayoutPanel2 = page().addLayoutPanel(PanelAlign::Client);
    LRGridPanel1 = LRLayoutPanel2->addGridPanel(QRectF(GridLeft, 0, CellWidth * Cols, CellHeight * Rows));
    LRGridPanel1->setRowCount(Rows);
    LRGridPanel1->setColCount(Cols);
    LRGridPanel1->setPrintDirection(PrintDirection::Horizontal);
    photo = LRGridPanel1->addItem<ImageItem>(QRectF(QPointF(PhotoLeft, PhotoTop), QSizeF(PhotoSize)));
    photo->setStretch(true);
    photo->setLines(Single);
    name = addCell(*LRGridPanel1, QRectF(2, NameTop, CellWidth - 4, 20), {.pixelSize = 13, .narrowToFit = true});
}

void PhotoListReport::prepare()
{
    // Each run starts empty, and both queries are rebuilt before the classes load so that
    // openClass finds them ready when the driver reaches the first class.
    m_pupils.clear();
    m_regularPupilsQuery.emplace(m_session, classPupils::sql(1, PupilColumns));
    m_supportPupilsQuery.emplace(m_session, classPupils::sql(SupportClassGrade, PupilColumns));
    m_classes.load(m_session, classList::sql());
    // restart puts the driver back at the first class before the base class prepares the page.
    m_driver.restart();
    Report::prepare();
}

void PhotoListReport::openClass()
{
    const int grade = classList::grade(m_classes);
    // A class of the support grade reads its pupils through the support query and every other
    // grade through the regular one; both take the class's grade and its CLASS code.
    PreparedQuery &query = grade == SupportClassGrade ? *m_supportPupilsQuery : *m_regularPupilsQuery;
    m_pupils.load(query.run(classPupils::params(grade, m_classes.value(QStringLiteral("CLASS")).toString())));
}

void PhotoListReport::dsMastDataChange()
{
    // Runs whenever the master record changes, putting the class's display name in the header.
    LRClass->setText(m_classes.value(QStringLiteral("CLASS_NAME")).toString());
}

void PhotoListReport::DSLineDataChange()
{
    name->setText(rosterRows::fullName(m_pupils.value(QStringLiteral("SEI")), m_pupils.value(QStringLiteral("MEI"))));
    // The photo goes through framedPhoto so the preview and the printed list draw it the same way.
    photo->setStoredPicture(framedPhoto(m_pupils.value(QStringLiteral("PHOTO")).toByteArray()));
}

} // namespace pelmora

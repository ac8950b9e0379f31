#pragma once

#include "reports/common/MasterDetailDriver.h"
#include "reports/common/PreparedQuery.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/Report.h"
#include "reports/engine/StoredPicture.h"

#include <QRectF>

#include <optional>

namespace pelmora {

class DataSession;
class GridPanel;
class ImageItem;
class LayoutPanel;
class TextItem;

// The face photos of every class, 21 to an A4 landscape page (3 rows of 7,
// row by row), each stretched to its frame with the name under it. A pupil
// without a photo gets an empty frame; the cells after a class's last pupil
// stay blank, and each class starts a page.
class PhotoListReport : public Report
{
public:
    static constexpr qreal Margin = 36;
    static constexpr qreal HeaderHeight = 44;
    static constexpr int Rows = 3;
    static constexpr int Cols = 7;
    static constexpr QSize PhotoSize{145, 193};

    explicit PhotoListReport(DataSession &session);

    void prepare() override;

    // Where cell `col`, `row` (from 0) lies on the page, and its photo box.
    static QRectF cellRect(int col, int row);
    static QRectF photoRect(int col, int row);

    // A stored photo as the list prints it, stretched to the box: a PDF
    // file takes a JPEG as it is; the preview and paper decode it to the
    // box's size, pixels dropped or repeated rather than blended. Nothing is
    // drawn for no photo or bytes that are no picture.
    static StoredPicture framedPhoto(const QByteArray &stored);

private:
    void build();
    void dsMastDataChange();
    void DSLineDataChange();
    void openClass();

    DataSession &m_session;
    QueryRecordSource m_classes;
    QueryRecordSource m_pupils;
    std::optional<PreparedQuery> m_regularPupilsQuery;
    std::optional<PreparedQuery> m_supportPupilsQuery;
    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;
    TextItem *LRClass = nullptr;
    ImageItem *photo = nullptr;
    TextItem *name = nullptr;
    MasterDetailDriver m_driver;
};

} // namespace pelmora

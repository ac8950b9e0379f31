#pragma once

#include "data/datasets/DatasetDef.h"
#include "widgets/InputMode.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pelmora {

struct AppContext;
class DataGrid;
class DataSession;
class DatasetModel;

// One column a grid editor shows: the dataset column, its title, the input
// mode and a width in full-width characters.
struct GridColumn
{
    const char *name;
    const char *title;
    InputMode mode;
    int widthChars;
    bool readOnly = false;
};

// What makes one grid editor: caption, dataset, columns in the order shown
// (every other column is hidden), Enter to the next column or not.
struct GridEditorSetup
{
    const char *caption;
    const char *dataset;
    QList<GridColumn> columns;
    bool enterMovesNext = false;
};

// The common window of the master table editors: one editable grid over a
// dataset, "データの削除は、[Ctrl]＋[Del]" under it and "閉じる" (the default
// button). Closing posts a pending row; when the row is refused the message
// says why and the window stays open with the row in edit.
class MasterGridWindow : public QDialog
{
    Q_OBJECT
public:
    MasterGridWindow(DataSession &session, const GridEditorSetup &setup, QWidget *parent = nullptr);
    ~MasterGridWindow() override;

    DataGrid *grid() const { return m_grid; }
    DatasetModel *model() const { return m_model; }
    QPushButton *closeButton() const { return m_close; }

    // Reads the rows; the message of a failure is shown and the window
    // opens with what it has.
    void load();

    // Posts a pending row; false (after the message) when it was refused.
    bool postPending();

public Q_SLOTS:
    void Button1Click();
    void reject() override;

protected:
    // A line under the grid, above the deletion hint.
    QLabel *addNote(const QString &text);
    virtual QString loadFailureMessage(const QString &error) const { return error; }
    void showEvent(QShowEvent *event) override;

private:
    static DatasetDef definitionFor(const GridEditorSetup &setup);

    DatasetModel *m_model;
    DataGrid *m_grid;
    QVBoxLayout *m_notes;
    QPushButton *m_close;
    bool m_centred = false;
};

} // namespace pelmora

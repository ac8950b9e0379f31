#pragma once

#include "widgets/KeywordSearchBox.h"
#include "records/windows/HouseholdFields.h"

#include <QDialog>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace pelmora {

class DataGrid;
class DataNavigator;
class DataSession;
class DatasetModel;
class RecordCursor;
class RecordForm;
class RecordList;

// What the guardian list and the guardian picker share: the keyword search
// (prefix of any name or reading), the guardian grid, the household's
// panels and a navigator without Insert and Delete (households are made and
// deleted in the student and guardian editor).
class GuardianWindow : public QDialog
{
    Q_OBJECT
public:
    GuardianWindow(DataSession &session, const char *caption, QWidget *parent = nullptr);
    ~GuardianWindow() override;

    RecordList *guardians() const { return m_list; }
    RecordCursor *cursor() const { return m_cursor; }
    DatasetModel *household() const { return m_record; }
    DataNavigator *navigator() const { return m_nav; }
    const HouseholdFields &fields() const { return m_fields; }
    QLineEdit *keywordEdit() const { return m_searchBox->keywordEdit(); }
    QPushButton *searchButton() const { return m_searchBox->searchButton(); }
    QPushButton *clearButton() const { return m_searchBox->clearButton(); }

    enum class Trigger { Shown, Search, ClearFilter };
    void ExecuteSQL(Trigger trigger);

protected:
    // A search without hits: the list shows the whole register again (the
    // guardian list) or stays empty (the picker).
    void setNoHitRestoresList(bool restore) { m_noHitRestores = restore; }
    // Lays the window out: the search and the grid on the left, the
    // household's panels and `below` on the right, `buttons` at the bottom.
    void arrange(QWidget *below, QHBoxLayout *buttons);
    void setFieldsReadOnly(bool readOnly);
    void focusList();
    bool postHousehold();
    void showMessage(const QString &message);
    virtual void householdChanged();

    RecordList *m_list;
    DatasetModel *m_record;
    RecordCursor *m_cursor;
    RecordForm *m_form;
    HouseholdFields m_fields;

private:
    QGroupBox *buildGuardianBox();
    QGroupBox *buildDetailBox();

    DataGrid *m_grid;
    DataNavigator *m_nav;
    KeywordSearchBox *m_searchBox;
    bool m_noHitRestores = true;
};

} // namespace pelmora

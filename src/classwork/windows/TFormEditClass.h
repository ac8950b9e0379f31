#pragma once

#include "windows/RecordWindow.h"
#include "classwork/ClassPupilQuery.h"
#include "classwork/documents/DocumentCells.h"
#include "classwork/documents/DocumentRun.h"
#include "records/windows/HouseholdFields.h"
#include "records/windows/PupilFields.h"

#include <QUrl>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace pelmora {

struct AppContext;
class DataSession;
class LookupCombo;
class ModelPane;
class PupilPhotoPanel;

// The class workbench (学級別編集): a homeroom teacher works on one class at
// a time. The class navigator (grade, then class) drives the list of the
// class's pupils, which may be sorted, narrowed by sex or a name, and
// renumbered; the current pupil is shown with the household, the school
// record and the photo. Names, birthday and the household's address are
// shown only (sky blue): they are entered in the student editor.
class TFormEditClass : public RecordWindow
{
    Q_OBJECT
public:
    explicit TFormEditClass(DataSession &session, QWidget *parent = nullptr);
    ~TFormEditClass() override;

    // A class-level paper of the workbench. A button without `open` is
    // disabled with a hint that its form is not available yet. Rows 0 and 1
    // are the cumulative records' (columns 1 to 3 beside their title), the
    // rest two buttons a row.
    struct DocumentButton
    {
        const char *objectName;
        const char *caption;
        const char *hint;
        int row;
        int column;
        std::function<void()> open;
        bool alwaysDisabled = false;
        // A whole-class button's second use, from its context menu: every
        // pupil's sheet into one PDF file.
        std::function<void()> savePdf = {};
    };

    void setPhotoFilePicker(std::function<QString(QWidget *)> picker) { m_pickPhotoFile = std::move(picker); }
    // Asks where the one PDF of a whole class goes; `suggested` is a full path.
    void setPdfFilePicker(std::function<QString(QWidget *, const QString &suggested)> picker)
    {
        m_pickPdfFile = std::move(picker);
    }
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }
    // What the document buttons open their forms with (the launcher's context).
    void setAppContext(AppContext *context) { m_context = context; }

    ModelPane *classes() const { return m_classes; }
    ModelPane *pupils() const { return m_pupils; }
    ModelPane *household() const { return m_household; }   // the current pupil's
    const PupilFields &pupilFields() const { return m_pupilFields; }
    const HouseholdFields &householdFields() const { return m_householdFields; }
    PupilPhotoPanel *photo() const { return m_photo; }
    QButtonGroup *sortKeys() const { return m_sort; }      // ids: ClassSortKey
    QButtonGroup *sexChoices() const { return m_sex; }     // ids: SexChoice
    QLineEdit *className() const { return m_className; }
    QLineEdit *teacherName() const { return m_teacherName; }
    QPushButton *documentButton(const char *objectName) const;

    void FormShow();
    void ExecuteSQL(Trigger trigger);
    void Btn_RenbansetClick();
    void Btn_PhotoClick();
    void Btn_RotateClick(bool clockwise);
    void Btn_MapClick();
    bool FormClose() override;

    // The spreadsheet documents (TFormEditClassDocuments.cpp).
    void PrintYouroku1(documents::DocumentMode mode);
    void PrintYouroku2(documents::DocumentMode mode);
    void Btn_Prt_Kenshin1Click(documents::DocumentMode mode);
    void Btn_Prt_Tyousa1Click(documents::DocumentMode mode);
    void Btn_TextbookClick();
    // Beside the printed run: the whole list's sheets into one PDF file.
    void saveSheetDocumentPdf(SheetDocument document, const char *title);

private:
    void printSheetDocument(SheetDocument document, documents::DocumentMode mode, const char *title);
    // TFormEditClassLayout.cpp
    void buildLayout();
    QWidget *buildListSide();
    QGroupBox *buildClassBox();
    QGroupBox *buildPupilBox();
    QTabWidget *buildTabs();
    QWidget *buildHouseholdTab();
    QWidget *buildHistoryTab();
    QWidget *buildMovesTab();
    QWidget *buildRightSide();
    QGroupBox *buildDocumentsBox();
    QList<DocumentButton> documentButtons();

    void bindFields();
    void loadClubs();
    void pupilChanged();
    void followHousehold();
    bool postAll();
    QVariant currentPupil() const;
    QVariant currentClassValue(const char *field) const;
    void openDocument(const std::function<void(AppContext &)> &open);

    DataSession &m_session;
    ModelPane *m_classes;
    ModelPane *m_pupils;
    ModelPane *m_household;
    QVariant m_householdId;

    PupilFields m_pupilFields;
    HouseholdFields m_householdFields;
    LookupCombo *m_club = nullptr;
    QPlainTextEdit *m_brothers = nullptr;   // one sibling a line
    QLineEdit *m_className = nullptr;
    QLineEdit *m_teacherName = nullptr;
    QButtonGroup *m_sort = nullptr;
    QButtonGroup *m_sex = nullptr;
    PupilPhotoPanel *m_photo = nullptr;
    QPushButton *m_renumber = nullptr;
    QPushButton *m_attach = nullptr;
    QPushButton *m_rotateRight = nullptr;
    QPushButton *m_rotateLeft = nullptr;
    QPushButton *m_map = nullptr;
    QPushButton *m_close = nullptr;
    std::function<QString(QWidget *)> m_pickPhotoFile;
    std::function<QString(QWidget *, const QString &)> m_pickPdfFile;
    std::function<bool(const QUrl &)> m_openUrl;
    AppContext *m_context = nullptr;
};

} // namespace pelmora

/*
 * Builds the health check roster window and writes one of two workbooks from it. FormCreate asks
 * healthRosterGrades, for the school kind, for the top grade and for which of the six grade boxes
 * are shown and ticked. Btn_Kenkou takes every grade from 1 to the top grade, while Btn_Undouki
 * takes the shown, ticked boxes through chosen(). Both fetch pupils with healthRosterPupils, build
 * their book and pass it to showBook, which asks for a path, saves, reports and opens the file.
 * The window accepts only when a file was written.
 */
#include "exchange/windows/TForm_KensinMeibo.h"
#include "exchange/windows/TForm_KensinMeiboTexts.h"

#include "common/Error.h"
#include "exchange/export/HealthRosters.h"
#include "exchange/export/HealthRostersTexts.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "widgets/DesktopOpen.h"
#include "widgets/Prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace pelmora {

using namespace kensinMeiboTexts;

namespace {

// The desktop folder, or the home folder where there is none.
QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The desktop is used only when its standard location is set and the folder exists; otherwise
    // the home folder is used.
    return !desktop.isEmpty() && QDir(desktop).exists() ? desktop : QDir::homePath();
}

QString askSavePath(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(parent, QString::fromUtf8(SaveTitle), suggested, QString::fromUtf8(SaveFilter));
}

} // namespace

TForm_KensinMeibo::TForm_KensinMeibo(DataSession &session, const SchoolInfo &school, QWidget *parent)
    : QDialog(parent), m_session(session), m_school(school), m_choosePath(askSavePath)
{
    setObjectName(QStringLiteral("TForm_KensinMeibo"));
    setWindowTitle(QString::fromUtf8(Caption));

    auto *group = new QGroupBox(QString::fromUtf8(GradesGroup), this);
    auto *grid = new QGridLayout(group);
    // The six boxes sit in two rows of three at row i / 3, column i % 3, so the fourth grade (i =
    // 3) starts the second row.
    for (int i = 0; i < 6; ++i) {
        m_boxes[i] = new QCheckBox(QString::fromUtf8(GradeBoxes[i]), group);
        m_boxes[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        grid->addWidget(m_boxes[i], i / 3, i % 3);
    }

    auto *kenkou = new QPushButton(QString::fromUtf8(Kenkou), this);
    kenkou->setObjectName(QStringLiteral("Btn_Kenkou"));
    kenkou->setToolTip(QString::fromUtf8(KenkouHint));
    auto *undouki = new QPushButton(QString::fromUtf8(Undouki), this);
    undouki->setObjectName(QStringLiteral("Btn_Undouki"));
    undouki->setToolTip(QString::fromUtf8(UndoukiHint));
    auto *ok = new QPushButton(QString::fromUtf8(Ok), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    for (QPushButton *b : {kenkou, undouki, ok})
        b->setAutoDefault(false);

    auto *actions = new QVBoxLayout;
    actions->addWidget(kenkou);
    actions->addWidget(undouki);
    actions->addStretch(1);
    actions->addWidget(ok);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(actions);

    connect(kenkou, &QPushButton::clicked, this, &TForm_KensinMeibo::Btn_KenkouClick);
    connect(undouki, &QPushButton::clicked, this, &TForm_KensinMeibo::Btn_UndoukiClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // FormCreate runs last because it hides and ticks the boxes made above.
    FormCreate();
}

void TForm_KensinMeibo::FormCreate()
{
    const exchange::HealthRosterGrades grades = exchange::healthRosterGrades(m_school.kind);
    m_topGrade = grades.topGrade;
    for (int i = 0; i < 6; ++i) {
        m_boxes[i]->setVisible(grades.shown[i]);
        m_boxes[i]->setChecked(grades.ticked[i]);
    }
}

void TForm_KensinMeibo::Btn_KenkouClick()
{
    QList<int> grades;
    // Every grade from 1 to m_topGrade, whatever the boxes say: a top grade of 3 gives 1, 2, 3.
    for (int g = 1; g <= m_topGrade; ++g)
        grades << g;
    try {
        const QList<exchange::HealthRosterPupil> pupils = exchange::healthRosterPupils(m_session, grades);
        // The window closes only when showBook wrote a file; a cancelled save leaves it open for
        // another try.
        if (showBook(exchange::associationRosterBook(m_school.name, pupils),
                     QString::fromUtf8(healthRostersTexts::AssociationFileName), pupils.size()))
            accept();
    } catch (const Error &e) {
        // If fetching or building throws an Error, it is shown as a warning and the window stays
        // open.
        warn(this, e.message());
    }
}

void TForm_KensinMeibo::Btn_UndoukiClick()
{
    exchange::HealthRosterGrades ticks;
    ticks.topGrade = m_topGrade;
    for (int i = 0; i < 6; ++i) {
        // isHidden reports only boxes that FormCreate explicitly hid, while isVisible would be
        // false for every box before the window appears, so shown follows FormCreate's choice.
        ticks.shown[i] = !m_boxes[i]->isHidden();
        ticks.ticked[i] = m_boxes[i]->isChecked();
    }
    try {
        const QList<exchange::HealthRosterPupil> pupils = exchange::healthRosterPupils(m_session, ticks.chosen());
        if (showBook(exchange::musculoskeletalRosterBook(m_school.name, pupils),
                     QString::fromUtf8(healthRostersTexts::MotorFileName), pupils.size()))
            accept();
    } catch (const Error &e) {
        warn(this, e.message());
    }
}

bool TForm_KensinMeibo::showBook(const SpreadsheetBook &book, const QString &fileName, qsizetype pupils)
{
    // The suggested path is the file name in the desktop folder; an empty answer means cancel and
    // nothing is written.
    const QString path = m_choosePath(this, QDir(desktopFolder()).filePath(fileName));
    if (path.isEmpty())
        return false;
    ExcelSaveAs(book, path);
    // The message gives the pupil count and the native path, so 35 pupils reads "35
    // 名の名簿をファイル「…」に書き出しました。".
    inform(this, QString::fromUtf8(Saved).arg(QString::number(pupils), QDir::toNativeSeparators(path)));
    // The workbook opens in the desktop's spreadsheet program, where the
    // user prints or edits it.
    openSavedWorkbook(this, path);
    return true;
}

} // namespace pelmora

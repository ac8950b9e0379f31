#include "exchange/windows/TForm_Export.h"

#include "common/Error.h"
#include "exchange/export/MjkExport.h"
#include "widgets/Prompts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelmora {

using namespace pelmora::exchange;

namespace {

// Every text the window shows.
namespace texts {
const QString Caption = QStringLiteral("データエクスポート");
const QString Grades = QStringLiteral("対象学年");
const QString GradesHint = QStringLiteral("出力する対象");
const QString AllGrades = QStringLiteral("全学年");
const QString ElementaryTop = QStringLiteral("６年のみ");
const QString JuniorHighTop = QStringLiteral("３年のみ");
const QString Export = QStringLiteral("データ出力");
const QString ExportHint = QStringLiteral("デスクトップにCSVファイルを出力する");
const QString Close = QStringLiteral("閉じる");
const QString Done = QStringLiteral("デスクトップに出力しました。");
const QString DoneAtHome = QStringLiteral("ホームフォルダに出力しました（デスクトップのフォルダがありません）。");

// Names the file actually written and how many pupils it holds.
QString done(const MjkExportTarget &target, int pupils)
{
    return (target.onDesktop ? Done : DoneAtHome) + u'\n'
        + QStringLiteral("%1（児童生徒 %2件）").arg(QDir::toNativeSeparators(target.path)).arg(pupils);
}

// The file is written whole or not at all: one already there is unchanged.
QString stopped(const MjkExportTarget &target)
{
    return QStringLiteral("出力を中止しました。ファイルは書き換えていません。\n%1")
        .arg(QDir::toNativeSeparators(target.path));
}

QString stage(MjkExportStage s)
{
    switch (s) {
    case MjkExportStage::FindPath: return QStringLiteral("パスの取得");
    case MjkExportStage::OpenFile: return QStringLiteral("ファイルオープン");
    case MjkExportStage::BuildQuery: return QStringLiteral("SQL構築");
    case MjkExportStage::RunQuery: return QStringLiteral("SQL実行中");
    case MjkExportStage::WriteRows: return QStringLiteral("データエクスポート");
    }
    return {};
}
} // namespace texts

} // namespace

TForm_Export::TForm_Export(DataSession &session, int topGrade, QWidget *parent)
    : QDialog(parent), m_session(session), m_topGrade(topGrade)
{
    setWindowTitle(texts::Caption);

    auto *group = new QGroupBox(texts::Grades, this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setToolTip(texts::GradesHint);
    m_allGrades = new QRadioButton(texts::AllGrades, group);
    m_topGradeOnly = new QRadioButton(topGrade == 3 ? texts::JuniorHighTop : texts::ElementaryTop, group);
    m_allGrades->setChecked(true);
    auto *choices = new QGridLayout(group);   // two columns
    choices->addWidget(m_allGrades, 0, 0);
    choices->addWidget(m_topGradeOnly, 0, 1);

    m_export = new QPushButton(texts::Export, this);
    m_export->setObjectName(QStringLiteral("Btn_Export"));
    m_export->setToolTip(texts::ExportHint);
    m_export->setAutoDefault(false);
    auto *close = new QPushButton(texts::Close, this);
    close->setDefault(true);

    m_progress = new QProgressBar(this);
    m_progress->hide();
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setWordWrap(true);   // the result names the file's whole path
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->addWidget(m_progress);
    layout->addWidget(m_label);

    connect(m_export, &QPushButton::clicked, this, &TForm_Export::Btn_ExportClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 220);
}

void TForm_Export::showStage(const QString &text)
{
    m_label->setText(text);
    m_label->repaint();
}

void TForm_Export::Btn_ExportClick()
{
    MjkExportOptions options;
    options.grades = m_topGradeOnly->isChecked() ? ExportGrades::TopGradeOnly : ExportGrades::All;
    options.topGrade = m_topGrade;

    int written = 0;
    MjkExportProgress progress;
    progress.stage = [this](MjkExportStage s) { showStage(texts::stage(s)); };
    progress.rowsFound = [&](int rows) {
        m_progress->setRange(0, rows);
        m_progress->setValue(0);
        m_progress->show();
        m_paint.restart();
    };
    progress.rowWritten = [&](int count) {
        written = count;
        m_progress->setValue(count);
        if (m_paint.due())
            m_progress->repaint();
    };

    m_export->setEnabled(false);
    showStage(texts::stage(MjkExportStage::FindPath));
    const MjkExportTarget target = mjkExportTarget();
    bool failed = false;
    try {
        written = exportMjkFile(m_session, options, target.path, progress);
    } catch (const Error &e) {
        failed = true;
        warn(this, e.message());
    }
    m_export->setEnabled(true);
    m_progress->hide();
    showStage(failed ? texts::stopped(target) : texts::done(target, written));
}

} // namespace pelmora

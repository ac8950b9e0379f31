#include "exchange/windows/TForm_NameFileSave.h"

#include "common/Error.h"
#include "exchange/export/TextbookRosterFiles.h"
#include "widgets/Prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {

// Every text the window shows.
namespace texts {
const QString Caption = QStringLiteral("教科書システム用名簿ファイル出力");
const QString Purpose = QStringLiteral("教科書システムの名簿取り込み用のデータを作成します．");
const QString PerClass = QStringLiteral("指定されたフォルダの中に、学級ごとに名簿ファイルを作成します．");
const QString ChooseFolder = QStringLiteral("保存先フォルダを指定してください．");
const QString FolderLabel = QStringLiteral("保存先：");
const QString Browse = QStringLiteral("参照...");
const QString BrowseTitle = QStringLiteral("名簿データ出力フォルダの選択");
const QString Save = QStringLiteral("ファイル出力");
const QString Cancel = QStringLiteral("キャンセル");

// Names the folder written into and the files, first to last.
QString done(const QString &folder, const QList<exchange::TextbookClass> &classes)
{
    const QString where = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (classes.isEmpty())
        return QStringLiteral("学級のある児童生徒がいないため、名簿ファイルは出力しませんでした。\n%1").arg(where);
    const QString files = classes.size() == 1
                              ? classes.first().fileName()
                              : classes.first().fileName() + QStringLiteral(" 〜 ") + classes.last().fileName();
    return QStringLiteral("名簿ファイルを %1件出力しました（%2）。\n%3").arg(classes.size()).arg(files, where);
}
} // namespace texts

} // namespace

TForm_NameFileSave::TForm_NameFileSave(DataSession &session, int topGrade, QWidget *parent)
    : QDialog(parent), m_session(session), m_topGrade(topGrade)
{
    setWindowTitle(texts::Caption);

    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("Edit1"));
    auto *browse = new QPushButton(texts::Browse, this);
    browse->setObjectName(QStringLiteral("Button1"));
    m_save = new QPushButton(texts::Save, this);
    m_save->setObjectName(QStringLiteral("Btn_FileSave"));
    m_save->setEnabled(false);
    auto *cancel = new QPushButton(texts::Cancel, this);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(texts::FolderLabel, this));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    for (const QString &text : {texts::Purpose, texts::PerClass, texts::ChooseFolder})
        layout->addWidget(new QLabel(text, this));
    layout->addLayout(folderRow);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &TForm_NameFileSave::Button1Click);
    connect(m_folder, &QLineEdit::textChanged, this, &TForm_NameFileSave::Edit1Change);
    connect(m_save, &QPushButton::clicked, this, &TForm_NameFileSave::Btn_FileSaveClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 200);
}

void TForm_NameFileSave::Button1Click()
{
    const QString start = m_folder->text().isEmpty() ? QDir::homePath() : QDir::fromNativeSeparators(m_folder->text());
    const QString folder = QFileDialog::getExistingDirectory(this, texts::BrowseTitle, start);
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}

void TForm_NameFileSave::Edit1Change()
{
    m_save->setEnabled(!m_folder->text().isEmpty());
}

void TForm_NameFileSave::Btn_FileSaveClick()
{
    const QString folder = QDir::fromNativeSeparators(m_folder->text());
    QList<exchange::TextbookClass> written;
    try {
        written = exchange::writeTextbookRosterFiles(m_session, folder, m_topGrade);
    } catch (const Error &e) {
        warn(this, e.message());
        return;
    }
    inform(this, texts::done(folder, written));
    accept();
}

} // namespace pelmora

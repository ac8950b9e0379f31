/*
 * A modal dialog that asks for a folder and writes the textbook-system roster files into it. The
 * constructor builds the widgets and wires them together. Browse fills the folder edit, and each
 * change of the edit turns Save on only while the text is non-empty. Save turns the text back into
 * Qt separators, passes it with the session and top grade to writeTextbookRosterFiles, and reports
 * the classes it returns. A thrown Error keeps the dialog open with a warning; success shows the
 * done message and accepts.
 */
#include "exchange/windows/TForm_NameFileSave.h"

#include "exchange/windows/TForm_NameFileSaveTexts.h"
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

// Names the folder written into and the files, first to last.
QString doneMessage(const QString &folder, const QList<exchange::TextbookClass> &classes)
{
    // The folder is shown absolute and with native separators, so the message names the same place
    // whatever form the edit held.
    const QString where = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (classes.isEmpty())
        return QString(nameFileTexts::NoClasses).arg(where);
    // One class names its single file. Two or more use FileRange with the first and last entries
    // of the returned list, in the writer's order: for three classes it shows "first 〜 last" with
    // the count 3.
    const QString files = classes.size() == 1 ? classes.first().fileName()
                                              : QString(nameFileTexts::FileRange)
                                                    .arg(classes.first().fileName(), classes.last().fileName());
    return QString(nameFileTexts::Done).arg(QString::number(classes.size()), files, where);
}

} // namespace

TForm_NameFileSave::TForm_NameFileSave(DataSession &session, int topGrade, QWidget *parent)
    : QDialog(parent), m_session(session), m_topGrade(topGrade)
{
    setWindowTitle(nameFileTexts::Caption);

    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("Edit1"));
    auto *browse = new QPushButton(nameFileTexts::Browse, this);
    browse->setObjectName(QStringLiteral("Button1"));
    m_save = new QPushButton(nameFileTexts::Save, this);
    m_save->setObjectName(QStringLiteral("Btn_FileSave"));
    // Save starts disabled, and Edit1Change is the only place that enables it, so an empty folder
    // text cannot reach Btn_FileSaveClick.
    m_save->setEnabled(false);
    auto *cancel = new QPushButton(nameFileTexts::Cancel, this);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(nameFileTexts::FolderLabel, this));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    for (const QString &text : {nameFileTexts::Purpose, nameFileTexts::PerClass, nameFileTexts::ChooseFolder})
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
    // The browser opens at the home folder when the edit is empty; otherwise it opens at the typed
    // folder, converted from native separators.
    const QString start = m_folder->text().isEmpty() ? QDir::homePath() : QDir::fromNativeSeparators(m_folder->text());
    const QString folder = QFileDialog::getExistingDirectory(this, nameFileTexts::BrowseTitle, start);
    // An empty result means the user cancelled, so the edit keeps its text.
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}

void TForm_NameFileSave::Edit1Change()
{
    m_save->setEnabled(!m_folder->text().isEmpty());
}

void TForm_NameFileSave::Btn_FileSaveClick()
{
    // The edit holds native separators for display, so they are converted back before the path
    // goes to the writer.
    const QString folder = QDir::fromNativeSeparators(m_folder->text());
    QList<exchange::TextbookClass> written;
    try {
        written = exchange::writeTextbookRosterFiles(m_session, folder, m_topGrade);
    } catch (const Error &e) {
        warn(this, e.message());
        return;
    }
    inform(this, doneMessage(folder, written));
    accept();
}

} // namespace pelmora

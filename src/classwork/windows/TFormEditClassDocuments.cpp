// The workbench's spreadsheet documents: 指導要録 (form 1 and 2), 健康診断票,
// 児童調査票 and 教科用図書給与証明, each run over the class's pupil list.
#include "classwork/windows/TFormEditClass.h"
#include "classwork/windows/TFormEditClassTexts.h"
#include "classwork/windows/WorkbenchDocuments.h"
#include "widgets/Prompts.h"
#include "windows/RecordPane.h"

#include <QDir>
#include <QStandardPaths>

namespace pelmora {

using namespace editClassTexts;

void TFormEditClass::printSheetDocument(SheetDocument document, documents::DocumentMode mode, const char *title)
{
    // A form prints what is stored: the pending edits are posted first.
    if (!m_context || !postAll())
        return;
    runWorkbenchDocument(this, *m_context, *m_pupils->target(), [this] { return currentPupil(); }, document, mode,
                         QString::fromUtf8(title));
}

void TFormEditClass::saveSheetDocumentPdf(SheetDocument document, const char *title)
{
    // Stops without asking for a path when there is no context, the post fails or no PDF picker is
    // set.
    if (!m_context || !postAll() || !m_pickPdfFile)
        return;
    // The suggested file sits in the user's documents folder, named from ClassPdfName with the
    // title and class name.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(
        QString::fromUtf8(ClassPdfName).arg(QString::fromUtf8(title), currentClassValue("CLASS_NAME").toString()));
    QString path = m_pickPdfFile(this, suggested);
    if (path.isEmpty())
        return;
    // The extension check ignores case, so a name ending in .PDF is kept as it is and "x" becomes
    // "x.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const int pupils =
        saveWorkbenchDocumentPdf(this, *m_context, *m_pupils->target(), [this] { return currentPupil(); }, document, path);
    // A run that wrote no pupils shows no confirmation.
    if (pupils > 0)
        inform(this, QString::fromUtf8(ClassPdfSaved).arg(QString::number(pupils), QDir::toNativeSeparators(path)));
}

void TFormEditClass::PrintYouroku1(documents::DocumentMode mode)
{
    printSheetDocument(SheetDocument::Youroku1, mode, Youroku1);
}

void TFormEditClass::PrintYouroku2(documents::DocumentMode mode)
{
    printSheetDocument(SheetDocument::Youroku2, mode, Youroku2);
}

void TFormEditClass::Btn_Prt_Kenshin1Click(documents::DocumentMode mode)
{
    printSheetDocument(SheetDocument::Kenshin, mode, KenshinTitle);
}

void TFormEditClass::Btn_Prt_Tyousa1Click(documents::DocumentMode mode)
{
    printSheetDocument(SheetDocument::Tyousa, mode, TyousaTitle);
}

void TFormEditClass::Btn_TextbookClick()
{
    // The textbook certificate always runs in CurrentPupil mode; its button offers no other mode.
    printSheetDocument(SheetDocument::Textbook, documents::DocumentMode::CurrentPupil, Textbook);
}

} // namespace pelmora

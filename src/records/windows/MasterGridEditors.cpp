/*
 * Constructs each code-table editor from its GridEditorSetup in masterGridTexts and gives it an
 * object name. Each then calls load() as its last step, after the base class has built the model
 * and grid. TForm_Class adds its bold red note first, so the note sits under the grid. TForm_Staff
 * alone replaces the failure message of that load.
 */
#include "records/windows/MasterGridEditors.h"
#include "records/windows/MasterGridTexts.h"

#include <QLabel>

namespace pelmora {

using namespace masterGridTexts;

TForm_Staff::TForm_Staff(DataSession &session, QWidget *parent) : MasterGridWindow(session, Staff, parent)
{
    setObjectName(QStringLiteral("TForm_Staff"));
    // Staff are read in STAFF_ID order as the window is made.
    load();
}

QString TForm_Staff::loadFailureMessage(const QString &) const
{
    // The error text from the database is dropped; the fixed StaffQueryError text is shown
    // instead.
    return QString::fromUtf8(StaffQueryError);
}

TForm_Class::TForm_Class(DataSession &session, QWidget *parent) : MasterGridWindow(session, Class, parent)
{
    setObjectName(QStringLiteral("TForm_Class"));
    // addNote parents the label to the window and places it between the grid and the deletion
    // hint.
    m_note = addNote(QString::fromUtf8(SpecialSupportNote));
    QFont bold = m_note->font();
    bold.setBold(true);
    m_note->setFont(bold);
    QPalette red = m_note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_note->setPalette(red);
    load();
}

TForm_Address::TForm_Address(DataSession &session, QWidget *parent) : MasterGridWindow(session, Address, parent)
{
    setObjectName(QStringLiteral("TForm_Address"));
    load();
}

TForm_Tiku::TForm_Tiku(DataSession &session, QWidget *parent) : MasterGridWindow(session, Tiku, parent)
{
    setObjectName(QStringLiteral("TForm_Tiku"));
    load();
}

TForm_Seisou::TForm_Seisou(DataSession &session, QWidget *parent) : MasterGridWindow(session, Seisou, parent)
{
    setObjectName(QStringLiteral("TForm_Seisou"));
    load();
}

TForm_Seisouyaku::TForm_Seisouyaku(DataSession &session, QWidget *parent)
    : MasterGridWindow(session, Seisouyaku, parent)
{
    setObjectName(QStringLiteral("TForm_Seisouyaku"));
    load();
}

TForm_Club::TForm_Club(DataSession &session, QWidget *parent) : MasterGridWindow(session, Club, parent)
{
    setObjectName(QStringLiteral("TForm_Club"));
    load();
}

} // namespace pelmora

/*
 * Declares one MasterGridWindow subclass per code table. Each constructor takes the session and an
 * optional parent and builds the whole editor from its setup. TForm_Staff overrides the load
 * failure message, and TForm_Class exposes its note label. The others add nothing to the base.
 */
#pragma once

#include "records/windows/MasterGridWindow.h"

namespace pelmora {

// The grid editors of the code tables. Each shows its own columns and
// titles; see MasterGridEditors.cpp for every text.

class TForm_Staff : public MasterGridWindow
{
    Q_OBJECT
public:
    explicit TForm_Staff(DataSession &session, QWidget *parent = nullptr);

protected:
    // Returns the fixed staff query error text whatever `error` holds.
    QString loadFailureMessage(const QString &error) const override;
};

class TForm_Class : public MasterGridWindow
{
    Q_OBJECT
public:
    explicit TForm_Class(DataSession &session, QWidget *parent = nullptr);
    // The label is owned by the window through addNote's parent, and it exists from construction
    // on.
    QLabel *specialSupportNote() const { return m_note; }

private:
    QLabel *m_note;
};

class TForm_Address : public MasterGridWindow
{
    Q_OBJECT
public:
    explicit TForm_Address(DataSession &session, QWidget *parent = nullptr);
};

class TForm_Tiku : public MasterGridWindow
{
    Q_OBJECT
public:
    explicit TForm_Tiku(DataSession &session, QWidget *parent = nullptr);
};

class TForm_Seisou : public MasterGridWindow
{
    Q_OBJECT
public:
    explicit TForm_Seisou(DataSession &session, QWidget *parent = nullptr);
};

class TForm_Seisouyaku : public MasterGridWindow
{
    Q_OBJECT
public:
    explicit TForm_Seisouyaku(DataSession &session, QWidget *parent = nullptr);
};

class TForm_Club : public MasterGridWindow
{
    Q_OBJECT
public:
    explicit TForm_Club(DataSession &session, QWidget *parent = nullptr);
};

} // namespace pelmora

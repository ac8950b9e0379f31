#pragma once

#include "data/school/SchoolInfo.h"
#include "groups/ClubMembers.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTableWidget;

namespace pelmora {

class DataSession;

// 部活動等名簿作成: the clubs on the left, the enrolled members of the
// chosen one on the right; prints the list and writes it to a workbook.
class TFormClubMemberList : public QDialog
{
    Q_OBJECT
public:
    // `print` opens the printed list of a club.
    TFormClubMemberList(DataSession &session, const SchoolInfo &school, std::function<void(int clubId)> print,
                        QWidget *parent = nullptr);

    QTableWidget *clubGrid() const { return m_clubGrid; }
    QTableWidget *memberGrid() const { return m_memberGrid; }
    const QList<ClubMember> &members() const { return m_members; }

    void DoQuery();
    void BtnList1Click();
    void BtnListExportClick();
    // Writes the shown list as a workbook; false (after the message) when it failed.
    bool exportTo(const QString &path);

private:
    void FormShow();
    const Club *currentClub() const;

    DataSession &m_session;
    SchoolInfo m_school;
    std::function<void(int)> m_print;
    QList<Club> m_clubs;
    QList<ClubMember> m_members;
    QTableWidget *m_clubGrid;
    QTableWidget *m_memberGrid;
    QPushButton *m_printButton;
    QPushButton *m_exportButton;
    QPushButton *m_close;
};

} // namespace pelmora

#pragma once

#include <QDate>
#include <QDialog>

namespace pelmora {

class EraDateEdit;

// "集計日": asks for the reference date of a count, preset to today. The
// date is typed as every date of the program is (2026/2/1, 令和8年2月1日,
// R8.2.1); a date that does not exist is refused and the dialog stays open.
class TForm_InputDate : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_InputDate(QWidget *parent = nullptr, const QDate &today = QDate::currentDate());

    QDate date() const;
    void setDate(const QDate &date);
    EraDateEdit *dateEdit() const { return m_dateEdit; }

    void done(int result) override;

private:
    EraDateEdit *m_dateEdit = nullptr; // DateEdit1
    bool m_refused = false;   // a typed date was refused since the last OK
};

} // namespace pelmora

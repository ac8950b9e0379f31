#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;

namespace pelmora {

// "集計日": asks for the reference date of a count, preset to today.
class TForm_InputDate : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_InputDate(QWidget *parent = nullptr, const QDate &today = QDate::currentDate());

    QDate date() const;
    void setDate(const QDate &date);

private:
    void showEraDate();

    QDateEdit *m_dateEdit = nullptr; // DateEdit1
    QLabel *m_eraDate = nullptr;
};

} // namespace pelmora

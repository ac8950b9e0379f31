#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace pelmora {

// "処理年度の設定": the year the grade advance works for. The year may be typed
// in the western form (2026) or by era (令和8); it is shown as the western
// year. An empty field is allowed and means "do nothing".
class TForm_Input : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Input(QWidget *parent = nullptr);

    QLineEdit *yearEdit() const { return m_year; }
    // The western year after OK; 0 when the field was left empty.
    int year() const { return m_value; }

    void done(int result) override;

    // Opens the dialog; the year chosen, or 0 when cancelled or left empty.
    static int askProcessingYear(QWidget *owner);

private:
    void showAsWesternYear();

    QLineEdit *m_year;
    int m_value = 0;
};

} // namespace pelmora

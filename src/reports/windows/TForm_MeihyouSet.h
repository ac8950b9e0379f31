#pragma once

#include "reports/namesheet/NameSheetSettings.h"
#include "windows/AppContext.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

namespace pelmora {

// "作成する名票に関する設定": the class name sheet's title, notation, entry
// columns, heading height, rows, eldest mark and teacher. "名票作成" opens
// the sheet (TLRMeihyou1) with them; the window stays open for another
// try until "閉じる". Opened for one class (the class workbench's), only
// that class is printed.
class TForm_MeihyouSet : public QDialog
{
    Q_OBJECT
public:
    TForm_MeihyouSet(AppContext &context, const QString &onlyClassGrade = {}, const QString &onlyClassCode = {},
                     QWidget *parent = nullptr);

    NameSheetSettings settings() const;

private:
    QButtonGroup *radioGroup(const char *objectName, const char *caption, const QStringList &choices, int checked,
                             int columns);
    void RadioGroup2Click();
    void Btn_MakeClick();

    AppContext &m_context;
    int m_onlyGrade = 0;
    QString m_onlyClass;
    QLineEdit *Edit1 = nullptr;
    QButtonGroup *RadioGroup1 = nullptr; // entry columns
    QButtonGroup *RadioGroup2 = nullptr; // notation
    QButtonGroup *RadioGroup3 = nullptr; // heading height
    QButtonGroup *RadioGroup4 = nullptr; // eldest mark
    QButtonGroup *RadioGroup5 = nullptr; // teacher
    QSpinBox *EditGyousuu = nullptr;
};

} // namespace pelmora

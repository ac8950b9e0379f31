#pragma once

class QLineEdit;
class QWidget;

namespace pelmora {

class BoolChoice;
class EraDateEdit;
class NameEdit;
class RecordForm;

// The edits of a pupil (student_mst) with their input modes, reading pairs
// and date edits; each window lays them out under its own labels.
struct PupilFields
{
    explicit PupilFields(QWidget *parent);

    void bind(RecordForm &form);   // to a form over a student_mst dataset

    QLineEdit *studentId;   // shown only
    QLineEdit *nendo;
    QLineEdit *gakunen;
    QLineEdit *classCode;
    QLineEdit *bangou;
    QLineEdit *kouryuClass;
    NameEdit *sei;
    QLineEdit *seiYomi;
    NameEdit *mei;
    QLineEdit *meiYomi;
    EraDateEdit *birthday;
    QLineEdit *birthOrder;
    BoolChoice *sex;
    QLineEdit *zenreki[2];
    EraDateEdit *zenrekiIn[2];
    EraDateEdit *zenrekiOut[2];
    EraDateEdit *moveInDate;
    QLineEdit *moveInReason;
    QLineEdit *lastSchool;
    QLineEdit *lastSchoolAddress;
    EraDateEdit *moveOutDate;
    QLineEdit *moveOutReason;
    QLineEdit *nextSchool;
    QLineEdit *nextSchoolAddress;
    QLineEdit *brotherOrder;   // shown only
    QLineEdit *brothers;       // shown only
};

} // namespace pelmora

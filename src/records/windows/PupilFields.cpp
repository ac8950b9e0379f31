/*
 * Creates every edit of a pupil record with its input mode, gives them the sizes every window
 * uses, and ties each one to its student_mst column. The constructor only builds and sizes the
 * widgets under the given parent. bind must be called afterwards on the form the window edits, and
 * each window places the widgets in its own layout.
 */
#include "records/windows/PupilFields.h"
#include "records/windows/PanelTexts.h"
#include "records/windows/PanelParts.h"
#include "data/era/EraDateInput.h"
#include "widgets/BoolChoice.h"
#include "widgets/EraDateEdit.h"
#include "widgets/InputMode.h"
#include "widgets/NameEdit.h"
#include "widgets/RecordForm.h"

#include <QLineEdit>

namespace pelmora {

using namespace panelParts;

namespace {

// Dates of two-digit years, months and days in each era, as the date edits
// show them ("平成30年12月28日"): an edit fits the widest.
QStringList longDates(DatePrecision precision)
{
    // Each text comes from eraDateInputText at the precision asked for, so year-month edits are
    // sized on year-month texts and day edits on full dates.
    QStringList texts;
    for (const QDate &d : {QDate(1911, 12, 28), QDate(1925, 12, 28), QDate(1988, 12, 28), QDate(2018, 12, 28),
                           QDate(2028, 12, 28)})
        texts << eraDateInputText(d, precision);
    return texts;
}

} // namespace

PupilFields::PupilFields(QWidget *parent)
{
    // studentId, brotherOrder and brothers come from shownEdit and are later bound with bindShown,
    // not bind.
    studentId = shownEdit(parent);
    nendo = edit(parent, InputMode::Numbers, 4);
    gakunen = edit(parent, InputMode::Numbers, 1);
    classCode = edit(parent, InputMode::Latin, 2);
    bangou = edit(parent, InputMode::Numbers, 3);
    kouryuClass = edit(parent, InputMode::Latin, 2);
    // seiYomi is not assigned anywhere else here: it gets its edit through this call, as the
    // reading paired with the name edit returned. The same holds for meiYomi on the next line.
    sei = nameWithReading(parent, seiYomi);
    mei = nameWithReading(parent, meiYomi);
    birthday = new EraDateEdit(parent);
    birthOrder = edit(parent, InputMode::Numbers, 1);
    sex = new BoolChoice(t(panelTexts::Boy), t(panelTexts::Girl), parent);
    // The two earlier-school rows share one index i across zenreki, zenrekiIn and zenrekiOut;
    // their in and out dates are year-month only.
    for (int i = 0; i < 2; ++i) {
        zenreki[i] = edit(parent, InputMode::Japanese);
        zenrekiIn[i] = new EraDateEdit(parent, DatePrecision::YearMonth);
        zenrekiOut[i] = new EraDateEdit(parent, DatePrecision::YearMonth);
    }
    moveInDate = new EraDateEdit(parent);
    moveInReason = edit(parent, InputMode::Japanese);
    lastSchool = edit(parent, InputMode::Japanese);
    lastSchoolAddress = edit(parent, InputMode::Japanese);
    moveOutDate = new EraDateEdit(parent);
    moveOutReason = edit(parent, InputMode::Japanese);
    nextSchool = edit(parent, InputMode::Japanese);
    nextSchoolAddress = edit(parent, InputMode::Japanese);
    brotherOrder = shownEdit(parent);
    brothers = shownEdit(parent);

    // The sizes every window shows them at.
    fixedChars(studentId, 4);
    fixedChars(nendo, 3);
    for (QWidget *w : {gakunen, classCode, bangou, kouryuClass, birthOrder, brotherOrder})
        fixedChars(w, 2);
    // The casts give the initializer list one element type, since NameEdit and QLineEdit are
    // different classes.
    for (QWidget *w : {static_cast<QWidget *>(sei), static_cast<QWidget *>(seiYomi), static_cast<QWidget *>(mei),
                       static_cast<QWidget *>(meiYomi)})
        minimumChars(w, 6);
    // Each full-date edit gets a fixed width wide enough for the widest of the era texts at day
    // precision.
    for (EraDateEdit *d : {birthday, moveInDate, moveOutDate})
        fixedToShow(d, longDates(DatePrecision::Day));
    for (int i = 0; i < 2; ++i) {
        // The history dates are sized on year-month texts, matching the precision they were
        // created with.
        fixedToShow(zenrekiIn[i], longDates(DatePrecision::YearMonth));
        fixedToShow(zenrekiOut[i], longDates(DatePrecision::YearMonth));
    }
}

// Ties each edit to one column name of the form's dataset. The three shown-only edits use
// bindShown; every other edit uses bind.
void PupilFields::bind(RecordForm &form)
{
    form.bindShown(studentId, QStringLiteral("STUDENT_ID"));
    form.bind(nendo, QStringLiteral("NENDO"));
    form.bind(gakunen, QStringLiteral("GAKUNEN"));
    form.bind(classCode, QStringLiteral("CLASS"));
    form.bind(bangou, QStringLiteral("BANGOU"));
    form.bind(kouryuClass, QStringLiteral("KOURYU_CLASS"));
    form.bind(sei, QStringLiteral("SEI"));
    form.bind(seiYomi, QStringLiteral("SEI_YOMI"));
    form.bind(mei, QStringLiteral("MEI"));
    form.bind(meiYomi, QStringLiteral("MEI_YOMI"));
    form.bind(birthday, QStringLiteral("BIRTHDAY"));
    form.bind(birthOrder, QStringLiteral("BIRTH_ORDER"));
    form.bind(sex, QStringLiteral("SEX"));
    // The two history rows map to ZENREKI1 and ZENREKI2, with _IN and _OUT added for the dates.
    // For example, i = 1 binds ZENREKI2, ZENREKI2_IN and ZENREKI2_OUT.
    const char *history[] = {"ZENREKI1", "ZENREKI2"};
    for (int i = 0; i < 2; ++i) {
        const QString field = QString::fromLatin1(history[i]);
        form.bind(zenreki[i], field);
        form.bind(zenrekiIn[i], field + QStringLiteral("_IN"));
        form.bind(zenrekiOut[i], field + QStringLiteral("_OUT"));
    }
    form.bind(moveInDate, QStringLiteral("MOVEIN_DATE"));
    form.bind(moveInReason, QStringLiteral("MOVEIN_REASON"));
    form.bind(lastSchool, QStringLiteral("LAST_SCHOOL"));
    form.bind(lastSchoolAddress, QStringLiteral("LAST_SCHOOL_AD"));
    form.bind(moveOutDate, QStringLiteral("MOVEOUT_DATE"));
    form.bind(moveOutReason, QStringLiteral("MOVEOUT_REASON"));
    form.bind(nextSchool, QStringLiteral("NEXT_SCHOOL"));
    form.bind(nextSchoolAddress, QStringLiteral("NEXT_SCHOOL_AD"));
    form.bindShown(brotherOrder, QStringLiteral("BROTHER_ORDER"));
    form.bindShown(brothers, QStringLiteral("BROTHERS"));
}

} // namespace pelmora

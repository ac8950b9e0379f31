/*
 * Prints the top grade's current pupils one per grid row. prepare() loads them into m_pupils, the
 * report's master records. Each pupil that becomes current fills the row's items through
 * dataChanged, and the grid's after-print step moves on to the next pupil. Once m_pupils is at its
 * end, the remaining cells print borders only.
 */
#include "reports/completion/CompletionReport.h"

#include "data/era/EraFormat.h"
#include "data/era/TEraConv.h"
#include "data/rules/QueryIdioms.h"
#include "reports/completion/CompletionTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/VariableText.h"
#include "yearend/DiplomaNumbering.h"

#include <QStringList>

namespace pelmora {

namespace {

QString pupilsSql()
{
    return QStringList{
        QStringLiteral("SELECT S.DIPLOMA_NO, S.SEI, S.MEI, S.SEX, S.BIRTHDAY, P.HOGOSYA, P.ADDRESS,"),
        QStringLiteral("A.ADDRESS AS ADDRESS_1 FROM student_mst S"),
        QStringLiteral("LEFT JOIN parent_mst P ON S.HOGOSYA_ID = P.PARENT_ID"),
        QStringLiteral("LEFT JOIN address_mst A ON P.ZIPCODE = A.ZIPCODE"),
        QStringLiteral("WHERE S.GAKUNEN = :NEN"),
        idioms::currentPupilsLine(QStringLiteral("S")),
        DiplomaNumbering::pupilOrder(QStringLiteral("S")),
    }.join(u'\n');
}

} // namespace

CompletionReport::CompletionReport(DataSession &session, const SchoolInfo &school, CompletionForm form,
                                   const QDate &today)
    : m_session(session), m_form(form), m_topGrade(idioms::topGrade(school.kind).value_or(0))
{
    m_layout.build(page(), form == CompletionForm::Register);
    setMaster(&m_pupils);
    m_layout.LRVTitle->setText(title(form, today));
    m_layout.LRSchoolName->setText(school.name);

    m_pupils.dataChanged = [this] { dsMastDataChange(); };
    // After the last pupil the rest of the page prints its rules only.
    m_layout.LRGridPanel1->onPrintPanel = [this](int, int, const QRectF &, PrintStatus &status) {
        if (m_pupils.atEnd())
            status = PrintStatus::BordersOnly;
    };
    // The pupil moves on only after its row has printed, so its texts stay in the items for the
    // whole cell; once the end is reached, no further step is taken.
    m_layout.LRGridPanel1->afterPrintPanel = [this] {
        if (!m_pupils.atEnd())
            m_pupils.next();
    };
}

QString CompletionReport::title(CompletionForm form, const QDate &today)
{
    // Printed between January and March: the school year ending then is
    // that of the era year before.
    const TEraConv era(today);
    return QString(form == CompletionForm::Register ? completionTexts::RegisterTitle : completionTexts::NoticeTitle)
        .arg(era.eraName(), QString::number(int(era.eraYear()) - 1));
}

void CompletionReport::prepare()
{
    // Clearing instead of loading leaves m_pupils empty, so no pupil rows print.
    if (m_topGrade > 0)
        m_pupils.load(m_session, pupilsSql(), {{QStringLiteral(":NEN"), m_topGrade}});
    else
        m_pupils.clear();
    Report::prepare();
}

void CompletionReport::dsMastDataChange()
{
    const auto field = [this](const char *name) { return m_pupils.value(QString::fromLatin1(name)); };
    const QVariant number = field("DIPLOMA_NO");
    // A null diploma number prints blank rather than the text form of a null value.
    m_layout.LRDBItem1->setText(number.isNull() ? QString() : number.toString());
    // Surname and given name are joined by an ideographic space (U+3000).
    m_layout.LRJname->setText(field("SEI").toString() + u'\u3000' + field("MEI").toString());
    // SEX is read as a boolean: true prints 男, and false or null prints 女.
    m_layout.LRSex->setText(field("SEX").toBool() ? completionTexts::Boy : completionTexts::Girl);
    const QVariant birthday = field("BIRTHDAY");
    m_layout.LRBirthday->setText(eraShortDate(birthday.isNull() ? QDate() : birthday.toDate()));
    // ADDRESS_1 is the zip code's address from address_mst, followed by the parent's own ADDRESS;
    // a missing join row gives an empty prefix.
    m_layout.LRVAddress->setText(field("ADDRESS_1").toString() + field("ADDRESS").toString());
    m_layout.LRJhogosya->setText(field("HOGOSYA").toString());
}

} // namespace pelmora

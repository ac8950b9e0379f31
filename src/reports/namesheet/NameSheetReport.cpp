/*
 * Drives the name sheet. Classes are the master records and each class's pupils are its details;
 * MasterDetailDriver repeats the layout's grid row for every pupil. prepare must run before
 * printing: it loads the classes and creates both pupil queries, which openClass dereferences when
 * the driver opens a class. The two change hooks copy the current class and the current pupil into
 * the layout's items.
 */
#include "reports/namesheet/NameSheetReport.h"

#include "reports/common/ClassList.h"
#include "reports/common/ClassPupils.h"
#include "reports/engine/FieldItem.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/TextItem.h"
#include "reports/namesheet/NameSheetTexts.h"
#include "reports/roster/RosterRowTexts.h"

namespace pelmora {

namespace {

const QString PupilColumns = QStringLiteral("BANGOU, SEI, MEI, SEI_YOMI, MEI_YOMI, BROTHER_ORDER");

} // namespace

using classList::SupportClassGrade;

NameSheetReport::NameSheetReport(DataSession &session, const NameSheetSettings &settings)
    : m_session(session),
      m_settings(settings),
      m_layout(settings),
      m_driver(m_classes, m_pupils,
               {.masterChanged = [this] { dsMastDataChange(); }, .openDetails = [this](int) { openClass(); }})
{
    // The layout must be built before attach, which takes the grid and body panels that build
    // creates.
    m_layout.build(page(), &m_pupils);
    setMaster(&m_classes);
    m_pupils.dataChanged = [this] { DSLineDataChange(); };
    m_driver.attach(*m_layout.LRGridPanel1, *m_layout.LRLayoutPanel2);
}

void NameSheetReport::prepare()
{
    m_pupils.clear();
    m_regularPupilsQuery.emplace(m_session, classPupils::sql(1, PupilColumns));
    m_supportPupilsQuery.emplace(m_session, classPupils::sql(SupportClassGrade, PupilColumns));
    if (m_settings.onlyClass.isEmpty()) {
        m_classes.load(m_session, classList::sql());
    } else {
        // Binds the grade and class of the settings, so only that class becomes a master record.
        m_classes.load(m_session, classList::oneClassSql(),
                       {{QStringLiteral(":NEN"), m_settings.onlyGrade}, {QStringLiteral(":KUMI"), m_settings.onlyClass}});
    }
    m_driver.restart();
    Report::prepare();
}

void NameSheetReport::openClass()
{
    const int grade = classList::grade(m_classes);
    // A class of SupportClassGrade reads its pupils through its own query; every other grade
    // shares the regular one.
    PreparedQuery &query = grade == SupportClassGrade ? *m_supportPupilsQuery : *m_regularPupilsQuery;
    m_pupils.load(query.run(classPupils::params(grade, m_classes.value(QStringLiteral("CLASS")).toString())));
}

void NameSheetReport::dsMastDataChange()
{
    m_layout.className->setText(m_classes.value(QStringLiteral("CLASS_NAME")).toString());
    m_layout.teacherName->setText(m_settings.teacher ? m_classes.value(QStringLiteral("TANNIN_NAME")).toString()
                                                     : QString());
}

void NameSheetReport::DSLineDataChange()
{
    const auto field = [this](const char *name) { return m_pupils.value(QString::fromLatin1(name)); };
    m_layout.name->setText(rosterRows::fullName(field("SEI"), field("MEI")));
    m_layout.reading->setText(rosterRows::fullName(field("SEI_YOMI"), field("MEI_YOMI")));
    const bool eldest = m_settings.eldest && field("BROTHER_ORDER").toInt() == 1;
    // Setting an empty text for other pupils keeps one pupil's mark from staying on the next row.
    m_layout.eldestMark->setText(eldest ? nameSheetTexts::EldestMark : "");
}

} // namespace pelmora

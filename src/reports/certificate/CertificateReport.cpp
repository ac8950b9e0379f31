/*
 * Builds and fills the enrolment certificate, a single portrait page of fixed-position text items.
 * The constructor lays out the panel, makes the pupil the master record and hooks the panel's
 * print events. prepare loads that pupil by id and throws when there is none. Before the panel
 * prints, LRLayoutPanel2BeforePrint writes the pupil's and the school's values into the items kept
 * in m_items; after it prints, the master moves past its only record.
 */
#include "reports/certificate/CertificateReport.h"

#include "common/Error.h"
#include "reports/certificate/CertificateLines.h"
#include "reports/certificate/CertificateTexts.h"
#include "reports/common/LayoutCells.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"
#include "reports/engine/VariableText.h"
#include "text/KanaWidth.h"

#include <QStringList>

namespace pelmora {

namespace {

constexpr qreal Margin = 72;
// One top-aligned panel of this height holds the whole certificate.
constexpr qreal PanelHeight = 968;

// Every item is a Mincho line of 15 px unless it says otherwise.
TextItem *line(LayoutPanel &panel, qreal left, qreal top, qreal width, const QString &text = {},
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, int pixelSize = 15)
{
    // Every such line is 17 px tall; only left, top and width vary.
    return addCell(panel, QRectF(left, top, width, 17), {.pixelSize = pixelSize, .alignment = align}, text);
}

// Fetches the one pupil by STUDENT_ID; :ID is bound in prepare.
QString pupilSql()
{
    return QStringList{
        QStringLiteral("SELECT GAKUNEN, SEI, MEI, BIRTHDAY, MOVEOUT_DATE"),
        QStringLiteral("FROM student_mst"),
        QStringLiteral("WHERE STUDENT_ID = :ID"),
    }.join(u'\n');
}

} // namespace

CertificateReport::CertificateReport(DataSession &session, const SchoolInfo &school, const QVariant &pupilId,
                                     bool transfer, const QDate &today)
    : m_session(session), m_school(school), m_pupilId(pupilId), m_transfer(transfer), m_today(today)
{
    build();
    // The pupil is the one master record: one page, then the report is done.
    setMaster(&m_pupil);
    LRLayoutPanel2->beforePrint = [this](const QRectF &rect, PrintStatus &status) {
        LRLayoutPanel2BeforePrint(rect, status);
    };
    LRLayoutPanel2->afterPrint = [this] { m_pupil.next(); };
}

void CertificateReport::build()
{
    PageSetup &setup = page().setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = QMarginsF(Margin, Margin, Margin, Margin);
    setup.title = certificateTexts::Caption;

    LRLayoutPanel2 = page().addLayoutPanel(PanelAlign::Top, PanelHeight);
    LayoutPanel &p = *LRLayoutPanel2;
    const Qt::Alignment centred = Qt::AlignCenter;

    m_items.Syubetu = line(p, 16, 8, 169);
    line(p, 496, 64, 129, certificateTexts::NumberLine, centred);
    addCell(p, QRectF(184, 136, 289, 41), {.pixelSize = 29}, certificateTexts::Title);

    // "第　　　　学年" with the grade in its gap: the two words stand apart,
    // where the one line would put them.
    line(p, 104, 240, 15, certificateTexts::GradeLabelHead);
    // 104 + 15 × 5 = 179: the tail starts five 15 px characters to the right of the head, and the
    // grade cell from 128 to 185 fills the gap between them.
    line(p, 104 + 15 * 5, 240, 30, certificateTexts::GradeLabelTail);
    m_items.Gakunen = line(p, 128, 240, 57, {}, centred);
    line(p, 104, 280, 129, certificateTexts::NameLabel);
    // The name's underline is a box of its own, a little wider and lower.
    addCell(p, QRectF(272, 280, 241, 25), {})->setLineBottom(LineStyle::Single);
    // The name is drawn larger, at 17 px with 6 px between characters, and narrowed to fit its 225
    // px.
    m_items.Student = line(p, 288, 280, 225, {}, Qt::AlignLeft | Qt::AlignVCenter, 17);
    m_items.Student->setCharSpace(6);
    m_items.Student->setNarrowToFit(true);
    m_items.Birthday = line(p, 280, 320, 257);

    // Only the sentence is a VariableText: 24 px, top-aligned in an 89 px tall box, with 12 px
    // leading between its lines.
    auto *sentence = addCell<VariableText>(p, QRectF(48, 392, 553, 89),
                                           {.pixelSize = 24, .alignment = Qt::AlignLeft | Qt::AlignTop});
    sentence->setCharSpace(1);
    sentence->setLeading(12);
    m_items.Syoumei = sentence;
    m_items.Syoumeibi = line(p, 128, 536, 201);

    const char *labels[] = {certificateTexts::ZipLabel,    certificateTexts::AddressLabel,
                            certificateTexts::TelLabel,    certificateTexts::FaxLabel,
                            certificateTexts::SchoolLabel, certificateTexts::PrincipalLabel};
    // The labels step down 40 px from 608 so each lines up with its value: Zip 608, Address 648,
    // Tel 688, Fax 728, School 768, and the principal at 809, one pixel lower.
    for (int i = 0; i < 6; ++i)
        addCell<JustifiedText>(p, QRectF(160, 608 + 40 * i, 97, 17), {.pixelSize = 15}, labels[i]);
    m_items.Zip = line(p, 296, 608, 225);
    m_items.Address = line(p, 296, 648, 305);
    m_items.Address->setNarrowToFit(true);
    m_items.Tel = line(p, 296, 688, 225);
    m_items.Fax = line(p, 296, 728, 225);
    m_items.School = line(p, 296, 768, 225);
    m_items.School->setNarrowToFit(true);
    m_items.Koutyou = line(p, 304, 809, 217, {}, Qt::AlignLeft | Qt::AlignVCenter, 17);
    m_items.Koutyou->setCharSpace(10);
    m_items.Koutyou->setNarrowToFit(true);
}

void CertificateReport::prepare()
{
    // The pupil is loaded before Report::prepare runs; an id with no row throws NoSuchPupil,
    // naming the id, and Report::prepare is never reached.
    m_pupil.load(m_session, pupilSql(), {{QStringLiteral(":ID"), m_pupilId}});
    if (m_pupil.isEmpty())
        throw Error(QString(certificateTexts::NoSuchPupil).arg(m_pupilId.toString()));
    Report::prepare();
}

void CertificateReport::LRLayoutPanel2BeforePrint(const QRectF &, PrintStatus &)
{
    using namespace certificateLines;
    const auto field = [this](const char *name) { return m_pupil.value(QString::fromLatin1(name)); };
    m_items.Syubetu->setText(m_transfer ? certificateTexts::TransferKind : certificateTexts::GeneralKind);
    const QVariant grade = field("GAKUNEN");
    // A null grade leaves the gap blank; otherwise the digits go full width, so 3 → ３.
    m_items.Gakunen->setText(grade.isNull() ? QString() : text::toFullWidthAscii(grade.toString()));
    m_items.Student->setText(field("SEI").toString() + certificateTexts::NameSeparator + field("MEI").toString());
    const QDate birthday = field("BIRTHDAY").toDate();
    // A missing or unreadable birthday prints nothing rather than an era date.
    m_items.Birthday->setText(birthday.isValid() ? eraDate(birthday, certificateTexts::BirthdayWord) : QString());

    // One date feeds both the sentence and the dated line, so for a transfer with a leave date
    // both show that day.
    const QDate certified = certifiedDate(m_transfer, field("MOVEOUT_DATE").toDate(), m_today);
    m_items.Syoumei->setText(sentence(certified, m_transfer));
    m_items.Syoumeibi->setText(eraDate(certified, certificateTexts::DayWord));

    m_items.Zip->setText(postalCode(m_school.zipcode));
    m_items.Address->setText(m_school.address);
    // The school's phone and fax are widened to full width; its address, name and principal go in
    // as stored.
    m_items.Tel->setText(text::toFullWidthAscii(m_school.tel));
    m_items.Fax->setText(text::toFullWidthAscii(m_school.fax));
    m_items.School->setText(m_school.name);
    m_items.Koutyou->setText(m_school.principal);
}

} // namespace pelmora

/*
 * Turns one pupil's records into the texts of column B of a template's DATA sheet, and names the
 * template file and the form sheet for each paper. dataColumn hands each SheetDocument to its own
 * builder. The builders read fields through Fields, which formats dates, booleans and sex. Each
 * row is either written text, possibly empty, or a null QString that leaves the template's cell
 * alone. period and preEntryHistory word the pre-entry schools of form 1 with era years.
 */
#include "classwork/documents/DocumentCells.h"

#include "data/era/TEraConv.h"

#include <QMetaType>

namespace pelmora {

namespace {

const QString Elementary = QStringLiteral("小学校");
const QString JuniorHigh = QStringLiteral("中学校");
const QString FullWidthBlank = QStringLiteral("　");

// An empty text that still overwrites the row (a null QString leaves it).
QString written(QString text)
{
    // QStringLiteral("") is empty but not null, so the row is still overwritten; every builder
    // relies on this difference between null and empty.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

QDate asDate(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Any other value is read as text whose first 10 characters are an ISO date, so
    // "2001-04-05T00:00:00" gives 5 April 2001; text that does not parse gives an invalid QDate.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// A value as the template wants it typed: dates short, booleans as True/False.
QString cellText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return written({});
    switch (v.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return asDate(v).toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        // Dates held as text pass through here as typed, because only Fields::date parses them; an
        // int 12 becomes "12".
        return written(v.toString());
    }
}

class Fields
{
public:
    explicit Fields(const QVariantMap &record) : m_record(record) {}
    QString text(const char *name) const { return cellText(m_record.value(QString::fromLatin1(name))); }
    QString date(const char *name) const
    {
        const QDate d = asDate(m_record.value(QString::fromLatin1(name)));
        return written(d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString());
    }
    // SEX may come as a bool or, from an older file, as 0/1 or text.
    QString sex() const
    {
        const QVariant v = m_record.value(QStringLiteral("SEX"));
        if (v.isNull() || !v.isValid())
            return written({});
        const QString t = v.toString().trimmed().toLower();
        // A value that is not a bool counts as a boy only for "true" or "1" after trimming and
        // lowering, so " TRUE " gives True and "0" or "2" gives False.
        const bool boy = v.metaType().id() == QMetaType::Bool ? v.toBool() : (t == u"true" || t == u"1");
        return boy ? QStringLiteral("True") : QStringLiteral("False");
    }

private:
    // Only a reference to the map is kept, so a Fields must not outlive the record it was built
    // from.
    const QVariantMap &m_record;
};

// "平成14年4月": era name and year of the date, and its month without a leading zero.
QString eraMonth(const QDate &date)
{
    const TEraConv conv(date);
    return conv.eraName() + QString::number(conv.eraYear()) + u'年' + QString::number(conv.month()) + u'月';
}

QString period(const QVariantMap &pupil, const char *in, const char *out)
{
    QString text = written({});
    const QDate from = asDate(pupil.value(QString::fromLatin1(in)));
    const QDate to = asDate(pupil.value(QString::fromLatin1(out)));
    // A start alone gives "…から", an end alone gives just the end, both give "…から…", and neither
    // leaves an empty text that still overwrites the row.
    if (from.isValid())
        text = eraMonth(from) + QStringLiteral("から");
    if (to.isValid())
        text += eraMonth(to);
    return text;
}

QList<QString> youroku1(const DocumentSources &s)
{
    const Fields p(s.pupil), h(s.household);
    QList<QString> b{p.text("NENDO"),    p.text("GAKUNEN"),  p.text("CLASS"),     p.text("BANGOU"),
                     p.text("SEI_YOMI"), p.text("MEI_YOMI"), p.text("SEI"),       p.text("MEI"),
                     p.date("BIRTHDAY"), p.sex(),            written(s.placeName + h.text("ADDRESS")),
                     h.text("HOGOSYA_YOMI"), h.text("HOGOSYA")};
    // The 13 rows above, these 4 history rows, 4 move-in rows and 4 school rows make the 25 rows
    // B1 to B25, as many as blankDataColumn empties.
    b << preEntryHistory(s.pupil, s.school.kind);
    // Rows 18 to 21 tell of a move-in; without its date they stay empty,
    // whatever reason or school is stored.
    if (p.date("MOVEIN_DATE").isEmpty())
        b << written({}) << written({}) << written({}) << written({});
    else
        b << p.date("MOVEIN_DATE") << p.text("MOVEIN_REASON") << p.text("LAST_SCHOOL") << p.text("LAST_SCHOOL_AD");
    b << written(s.school.name) << written(s.school.address) << written(s.school.principal)
      << written(s.teacherName);
    return b;
}

QList<QString> youroku2(const DocumentSources &s)
{
    const Fields p(s.pupil);
    // Only rows 1 to 4, 7, 8 and 22 are set; the readings in rows 5 and 6 and every other row stay
    // null.
    QList<QString> b(22);   // null: rows the template keeps
    b[0] = p.text("NENDO");
    b[1] = p.text("GAKUNEN");
    b[2] = p.text("CLASS");
    b[3] = p.text("BANGOU");
    b[6] = p.text("SEI");
    b[7] = p.text("MEI");
    b[21] = written(s.school.name);
    return b;
}

QList<QString> kenshin(const DocumentSources &s)
{
    const Fields p(s.pupil);
    return {p.text("CLASS"), p.text("BANGOU"), written(p.text("SEI") + FullWidthBlank + p.text("MEI")), p.sex(),
            p.date("BIRTHDAY"), written(s.school.name), p.text("NENDO")};
}

QList<QString> tyousa(const DocumentSources &s, bool firstOfRun)
{
    const Fields p(s.pupil), h(s.household);
    // For a later pupil of a class run the list begins with a null text, so B1 keeps what the
    // first pupil wrote; the other 22 rows are always written.
    return {firstOfRun ? written(s.school.name) : QString(),
            written(p.text("SEI_YOMI") + FullWidthBlank + p.text("MEI_YOMI")),
            written(p.text("SEI") + FullWidthBlank + p.text("MEI")),
            p.sex(),
            p.date("BIRTHDAY"),
            written(s.placeName + h.text("ADDRESS")),
            h.text("ADDRESS2"),
            written(s.districtName),
            written(s.walkingGroup),
            h.text("HOGOSYA_YOMI"),
            h.text("HOGOSYA"),
            h.text("ZOKUGARA"),
            h.text("TEL1"),
            h.text("TEL2"),
            h.text("TEL2_NAME"),
            h.text("TEL3"),
            h.text("TEL3_NAME"),
            p.text("ZENREKI1"),
            p.date("ZENREKI1_IN"),
            p.date("ZENREKI1_OUT"),
            p.text("ZENREKI2"),
            p.date("ZENREKI2_IN"),
            p.date("ZENREKI2_OUT")};
}

QList<QString> textbook(const DocumentSources &s)
{
    const Fields p(s.pupil);
    // An invalid today gives an empty row 1 that is still written, and the null fourth entry
    // leaves row 4 as the template has it.
    return {written(s.today.isValid() ? s.today.toString(QStringLiteral("yyyy/MM/dd")) : QString()),
            written(p.text("SEI") + p.text("MEI")),
            p.text("GAKUNEN"),
            QString(),
            written(s.school.name),
            written(s.school.tel),
            written(s.school.principal)};
}

} // namespace

QString templateFileName(SheetDocument document)
{
    switch (document) {
    case SheetDocument::Youroku1:
    case SheetDocument::Youroku2:
        // Both forms of the cumulative record come from one workbook and differ only in the form
        // sheet chosen by formSheetName.
        return QStringLiteral("youroku.xlsx");
    case SheetDocument::Kenshin:
        return QStringLiteral("kenshin.xlsx");
    case SheetDocument::Tyousa:
        return QStringLiteral("jidoutyousa.xlsx");
    case SheetDocument::Textbook:
        return QStringLiteral("textbook.xlsx");
    }
    return {};
}

QString dataSheetName()
{
    return QStringLiteral("DATA");
}

QString formSheetName(SheetDocument document, const QString &schoolKind)
{
    const bool elementary = schoolKind == Elementary;
    // Any kind other than these two exact texts, an empty one included, gives no form sheet.
    if (!elementary && schoolKind != JuniorHigh)
        return {};
    switch (document) {
    case SheetDocument::Youroku1:
        return elementary ? QStringLiteral("小1") : QStringLiteral("中1");
    case SheetDocument::Youroku2:
        return elementary ? QStringLiteral("小2") : QStringLiteral("中2");
    case SheetDocument::Kenshin:
    case SheetDocument::Tyousa:
        return QStringLiteral("様式");
    case SheetDocument::Textbook:
        return elementary ? QStringLiteral("小") : QStringLiteral("中");
    }
    return {};
}

QList<QString> preEntryHistory(const QVariantMap &pupil, const QString &schoolKind)
{
    QString period1 = period(pupil, "ZENREKI1_IN", "ZENREKI1_OUT");
    QString period2 = period(pupil, "ZENREKI2_IN", "ZENREKI2_OUT");
    QString name1 = cellText(pupil.value(QStringLiteral("ZENREKI1")));
    QString name2 = cellText(pupil.value(QStringLiteral("ZENREKI2")));
    // At an elementary school each non-empty period gets "まで" and each non-empty name gets "在園",
    // each on its own, so a name without dates still reads "…在園".
    if (schoolKind == Elementary) {
        // Nursery or kindergarten: "…まで" and "…在園".
        for (QString *t : {&period1, &period2})
            if (!t->isEmpty())
                *t += QStringLiteral("まで");
        for (QString *t : {&name1, &name2})
            if (!t->isEmpty())
                *t += QStringLiteral("在園");
    } else if (schoolKind == JuniorHigh && !period1.isEmpty()) {
        // The elementary school the pupil finished, or one left for another.
        if (!period2.isEmpty()) {
            // Two junior-high periods mean the pupil left the first elementary school for the
            // second: "A" becomes "A在学" and "B" becomes "B卒業". With period 1 alone, the one school
            // gets "卒業". An empty period 1 leaves all four texts as read.
            period1 += QStringLiteral("まで");
            name1 += QStringLiteral("在学");
            name2 += QStringLiteral("卒業");
        } else {
            name1 += QStringLiteral("卒業");
        }
    }
    return {period1, name1, period2, name2};
}

QList<QString> dataColumn(SheetDocument document, const DocumentSources &sources, bool firstOfRun)
{
    switch (document) {
    case SheetDocument::Youroku1:
        return youroku1(sources);
    case SheetDocument::Youroku2:
        return youroku2(sources);
    case SheetDocument::Kenshin:
        return kenshin(sources);
    case SheetDocument::Tyousa:
        return tyousa(sources, firstOfRun);
    case SheetDocument::Textbook:
        return textbook(sources);
    }
    return {};
}

QList<QString> blankDataColumn()
{
    // 25 non-null empty texts, so every row from B1 to B25 is overwritten.
    return QList<QString>(25, written({}));
}

QList<QPair<int, int>> textbookDiagonalCells(const QString &formSheet)
{
    struct Column { int column; std::initializer_list<int> rows; };
    auto cells = [](std::initializer_list<Column> columns) {
        QList<QPair<int, int>> list;
        for (const Column &c : columns)
            for (int row : c.rows)
                list.append({row, c.column});
        return list;
    };
    // These are sheet column numbers counted from 1 (G is the seventh column), and each pair is
    // (row, column).
    constexpr int G = 7, H = 8, N = 14, P = 16;
    if (formSheet == u"小")
        return cells({{G, {19, 21, 23, 26, 30, 32}}, {N, {19, 24, 26, 30, 32}}});
    if (formSheet == u"中")
        return cells({{H, {19, 21, 23, 26, 30, 34, 36, 40, 44}}, {P, {19, 21, 23, 26, 30, 35, 41}}});
    return {};
}

} // namespace pelmora

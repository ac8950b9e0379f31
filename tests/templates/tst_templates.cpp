// The templates the build writes into bin/templates: each is there with its
// DATA sheet (a label on every row the program fills) and its form sheets,
// each form sheet is an A4 page with a print area, and the textbook
// certificate's subject cells that the program may strike through hold
// formulas.
#include "classwork/documents/DocumentCells.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace pelmora;

namespace {

// One part of an .xlsx package, read with unzip.
QString part(const QString &file, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

struct Workbook
{
    QStringList sheets;                  // in order
    QHash<QString, QString> sheetParts;  // name → xl/worksheets/…
    QString workbookXml;

    explicit Workbook(const QString &file)
    {
        workbookXml = part(file, QStringLiteral("xl/workbook.xml"));
        const QString rels = part(file, QStringLiteral("xl/_rels/workbook.xml.rels"));
        static const QRegularExpression sheet(QStringLiteral("<sheet name=\"([^\"]+)\"[^>]*r:id=\"([^\"]+)\""));
        for (auto it = sheet.globalMatch(workbookXml); it.hasNext();) {
            const auto m = it.next();
            sheets << m.captured(1);
            const QRegularExpression target(QStringLiteral("Id=\"%1\"[^>]*Target=\"([^\"]+)\"|Target=\"([^\"]+)\"[^>]*Id=\"%1\"")
                                                .arg(m.captured(2)));
            const auto t = target.match(rels);
            sheetParts.insert(m.captured(1), QStringLiteral("xl/") + t.captured(1) + t.captured(2));
        }
    }
};

QString templatePath(const QString &name)
{
    return QDir(QStringLiteral(PELMORA_TEMPLATE_DIR)).filePath(name);
}

} // namespace

class TestTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheets_data();
    void sheets();
    void textbookCountCells_data();
    void textbookCountCells();
};

void TestTemplates::sheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<int>("dataRows");
    const auto list = [](std::initializer_list<const char *> names) {
        QStringList l;
        for (const char *n : names)
            l << QString::fromUtf8(n);
        return l;
    };
    QTest::newRow("youroku") << templateFileName(SheetDocument::Youroku1) << list({"小1", "中1", "小2", "中2"}) << 25;
    QTest::newRow("kenshin") << templateFileName(SheetDocument::Kenshin) << list({"様式"}) << 7;
    QTest::newRow("jidoutyousa") << templateFileName(SheetDocument::Tyousa) << list({"様式"}) << 23;
    QTest::newRow("textbook") << templateFileName(SheetDocument::Textbook) << list({"小", "中"}) << 7;
}

void TestTemplates::sheets()
{
    QFETCH(QString, file);
    QFETCH(QStringList, forms);
    QFETCH(int, dataRows);
    const QString path = templatePath(file);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const Workbook book(path);
    QCOMPARE(book.sheets, QStringList{dataSheetName()} + forms);

    // Column A names every row that the program fills.
    const QString data = part(path, book.sheetParts.value(dataSheetName()));
    for (int row = 1; row <= dataRows; ++row)
        QVERIFY2(data.contains(QStringLiteral("<c r=\"A%1\" s=\"").arg(row)), qPrintable(QString::number(row)));

    for (int i = 0; i < forms.size(); ++i) {
        const QString sheet = part(path, book.sheetParts.value(forms[i]));
        QVERIFY2(sheet.contains(QStringLiteral("paperSize=\"9\"")), qPrintable(forms[i]));
        QVERIFY2(sheet.contains(QStringLiteral("orientation=\"portrait\"")), qPrintable(forms[i]));
        QVERIFY2(sheet.contains(QStringLiteral("DATA!")), qPrintable(forms[i]));
        // Sheet i + 1 in the workbook (DATA is 0) has its print area.
        QVERIFY2(book.workbookXml.contains(QStringLiteral("_xlnm.Print_Area\" localSheetId=\"%1\"").arg(i + 1)),
                 qPrintable(forms[i]));
    }
}

void TestTemplates::textbookCountCells_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("elementary") << QStringLiteral("小");
    QTest::newRow("junior high") << QStringLiteral("中");
}

void TestTemplates::textbookCountCells()
{
    QFETCH(QString, sheet);
    const QString path = templatePath(templateFileName(SheetDocument::Textbook));
    const Workbook book(path);
    const QString xml = part(path, book.sheetParts.value(sheet));
    QVERIFY(!xml.isEmpty());
    for (const auto &[row, column] : textbookDiagonalCells(sheet)) {
        const QString ref = QChar(u'A' + column - 1) + QString::number(row);
        const QRegularExpression cell(QStringLiteral("<c r=\"%1\"[^>]*><f>([^<]*)</f>").arg(ref));
        const auto m = cell.match(xml);
        QVERIFY2(m.hasMatch(), qPrintable(ref));
        // The count for the grade in DATA!B3.
        QVERIFY2(m.captured(1).contains(QStringLiteral("DATA!$B$3")), qPrintable(ref));
    }
}

QTEST_GUILESS_MAIN(TestTemplates)
#include "tst_templates.moc"

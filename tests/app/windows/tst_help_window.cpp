// ヘルプ: where the manual is found, the page each help context opens, what
// the window says when there is no manual, and that the manual's own links
// and pictures all lead somewhere.
#include "app/help/ManualLocation.h"
#include "app/windows/HelpWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace pelmora;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    // Parent folders are made first, so a path such as a/index.html can be written into an empty
    // temporary folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure QVERIFY returns only from this void helper, so the write is skipped and the
    // calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void candidatesBeginWithTheProgramsOwnCopy_data()
    {
        QTest::addColumn<QString>("executableDir");
        QTest::addColumn<QStringList>("folders");
        // Under /usr/bin the program's own copy and the system copy are the same folder, so the
        // expected list holds it once.
        QTest::newRow("installed package") << u"/usr/bin"_qs << QStringList{u"/usr/share/doc/pelmora/manual"_qs};
        QTest::newRow("another prefix") << u"/opt/pelmora/bin"_qs
                                        << QStringList{u"/opt/pelmora/share/doc/pelmora/manual"_qs,
                                                       u"/usr/share/doc/pelmora/manual"_qs};
        QTest::newRow("build folder") << u"/work/build/bin"_qs
                                      << QStringList{u"/work/build/share/doc/pelmora/manual"_qs,
                                                     u"/usr/share/doc/pelmora/manual"_qs};
    }

    void candidatesBeginWithTheProgramsOwnCopy()
    {
        QFETCH(QString, executableDir);
        // QTEST compares the whole list with the row's "folders" column, so order counts: the copy
        // under the executable's prefix comes before the system copy.
        QTEST(manualLocation::candidateFolders(executableDir), "folders");
    }

    // The first folder that holds the index page wins; a folder without it
    // (an empty or half-copied manual) is passed over.
    void firstFolderWithTheIndexIsTaken_data()
    {
        QTest::addColumn<QStringList>("indexIn"); // of folders "a", "b"
        QTest::addColumn<QString>("found");
        QTest::newRow("both") << QStringList{u"a"_qs, u"b"_qs} << u"a"_qs;
        QTest::newRow("second only") << QStringList{u"b"_qs} << u"b"_qs;
        QTest::newRow("neither") << QStringList{} << QString();
    }

    void firstFolderWithTheIndexIsTaken()
    {
        QFETCH(QStringList, indexIn);
        QFETCH(QString, found);
        QTemporaryDir dir;
        // Folder a gets only an images subfolder, so in the "second only" row it exists but has no
        // index.html.
        QDir(dir.path()).mkpath(u"a/images"_qs);
        QDir(dir.path()).mkpath(u"b"_qs);
        for (const QString &folder : indexIn)
            writeFile(dir.filePath(folder + u"/index.html"_qs), "<html></html>");
        const QStringList folders{dir.filePath(u"a"_qs), dir.filePath(u"b"_qs)};
        // An empty "found" column means findFolder must return an empty string rather than a path.
        QCOMPARE(manualLocation::findFolder(folders), found.isEmpty() ? QString() : dir.filePath(found));
    }

    void contextOpensItsPage_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("main window") << HelpWindow::MainWindowContext << QString();
        QTest::newRow("the help itself") << HelpWindow::HelpCommandContext << u"help"_qs;
    }

    void contextOpensItsPage()
    {
        QFETCH(int, context);
        QTemporaryDir dir;
        writeFile(dir.filePath(u"index.html"_qs),
                  "<html><body><h1>目次のページ</h1><a name=\"help\"></a><p>ヘルプの使い方</p></body></html>");
        // The second argument is the folder the window looks in; when it holds no index.html,
        // manualFolder() stays empty.
        HelpWindow window(nullptr, dir.path());
        window.showContext(context);
        const QUrl source = window.browser()->source();
        // The page opened is always index.html; only the fragment differs by context, "help"
        // matching the a name="help" in the written page.
        QCOMPARE(source.toLocalFile(), QDir(dir.path()).filePath(u"index.html"_qs));
        QTEST(source.fragment(), "fragment");
        QVERIFY(window.browser()->toPlainText().contains(u"目次のページ"_qs));
    }

    void missingManualSaysWhereItLooked()
    {
        QTemporaryDir dir;
        HelpWindow window(nullptr, dir.path());
        window.showContext(HelpWindow::MainWindowContext);
        QVERIFY(window.manualFolder().isEmpty());
        const QString text = window.browser()->toPlainText();
        QVERIFY2(text.contains(u"説明書が見つかりません"_qs), qPrintable(text));
        // The message names the folder that was searched, here the empty temporary folder.
        QVERIFY2(text.contains(dir.path()), qPrintable(text));
    }

    // Every page of the manual as the build placed it: each link to another
    // page (or the README beside it) or an anchor, and each picture, is there.
    void manualLinksAndPicturesResolve_data()
    {
        QTest::addColumn<QString>("page");
        // The iterator does not descend into subfolders, so each top-level html page becomes one
        // data row named by its file name.
        QDirIterator pages(QStringLiteral(PELMORA_MANUAL_DIR), {u"*.html"_qs});
        while (pages.hasNext()) {
            const QString page = pages.next();
            QTest::newRow(qPrintable(QFileInfo(page).fileName())) << page;
        }
    }

    void manualLinksAndPicturesResolve()
    {
        QFETCH(QString, page);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Group 1 is a relative path up to an optional #fragment. A value with a colon, such as an
        // http: or mailto: link, cannot match because group 1 excludes colons. A value starting
        // with # gives an empty group 1.
        static const QRegularExpression reference(u"(?:href|src)=\"([^\"#:]*)(?:#([^\"]*))?\""_qs);
        for (auto it = reference.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // An empty path means an anchor within the same page, so the page itself is the
            // target. Otherwise the path is resolved from the page's folder, e.g. images/a.png in
            // manual/index.html becomes manual/images/a.png.
            const QString target = match.captured(1).isEmpty() ? page : QFileInfo(page).dir().filePath(match.captured(1));
            QVERIFY2(QFileInfo(target).isFile(), qPrintable(match.captured(0)));
            const QString anchor = match.captured(2);
            // Anchors are looked up only in html targets; a fragment on a picture or other file is
            // not checked.
            if (anchor.isEmpty() || !target.endsWith(u".html"_qs))
                continue;
            QFile other(target);
            QVERIFY(other.open(QIODevice::ReadOnly));
            const QString otherHtml = QString::fromUtf8(other.readAll());
            // A plain text search accepts either id="…" or name="…" holding exactly the anchor.
            QVERIFY2(otherHtml.contains(u"id=\""_qs + anchor + u'"') || otherHtml.contains(u"name=\""_qs + anchor + u'"'),
                     qPrintable(match.captured(0)));
        }
    }

    // The anchors the help contexts open are in the manual's index.
    void manualHoldsTheContextsAnchors()
    {
        const QString folder = QStringLiteral(PELMORA_MANUAL_DIR);
        // findFolder must accept the built manual, that is, it finds index.html there.
        QCOMPARE(manualLocation::findFolder({folder}), folder);
        HelpWindow window(nullptr, folder);
        window.showContext(HelpWindow::HelpCommandContext);
        QVERIFY(window.browser()->source().isValid());
        QFile index(QDir(folder).filePath(u"index.html"_qs));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(index.readAll()).contains(u"id=\"help\""_qs));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"

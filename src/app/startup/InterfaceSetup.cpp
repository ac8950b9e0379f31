#include "app/startup/InterfaceSetup.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pelmora {

namespace {

// Texts Qt 6 moved to a context its Japanese file does not hold yet: the
// file dialog's "Folder" and "Drive".
class FileTypeTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QHash<QByteArray, QString> texts{{"Folder", QStringLiteral("フォルダ")},
                                                      {"Drive", QStringLiteral("ドライブ")},
                                                      {"File", QStringLiteral("ファイル")}};
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        return texts.value(QByteArray(source));
    }
};

} // namespace

void installUiFonts()
{
    const QStringList gothic = {QStringLiteral("BIZ UDGothic"), QStringLiteral("IPAGothic")};
    const QStringList pGothic = {QStringLiteral("BIZ UDPGothic"), QStringLiteral("IPAPGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), pGothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ＵＩ Gothic"), pGothic);

    QFont font = QGuiApplication::font();
    QStringList families;
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : pGothic)
        if (installed.contains(family))
            families << family;
    if (families.isEmpty())
        return;   // the system's own choice then
    font.setFamilies(families);
    // In pixels, as the window layouts are: 9 points at 96 dpi on any display.
    font.setPixelSize(12);
    QGuiApplication::setFont(font);
}

bool installQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator))
        return false;
    QCoreApplication::installTranslator(new FileTypeTexts(QCoreApplication::instance()));
    return true;
}

void installJapaneseLocale()
{
    // The file dialog writes its dates in the system's locale, which Qt
    // reads from the environment once: the time locale is made Japanese
    // before that unless LC_ALL decides everything. LC_TIME reaches no other
    // program's language.
    if (qEnvironmentVariableIsEmpty("LC_ALL"))
        qputenv("LC_TIME", "ja_JP.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

} // namespace pelmora

#include "app/startup/InterfaceSetup.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelmora {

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
    return QCoreApplication::installTranslator(translator);
}

} // namespace pelmora

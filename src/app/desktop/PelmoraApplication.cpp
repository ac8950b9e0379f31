#include "app/desktop/PelmoraApplication.h"

#include "common/Error.h"

#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

namespace pelmora {

PelmoraApplication::PelmoraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Pelmora"));
    setApplicationDisplayName(QStringLiteral("Pelmora"));
#ifdef PELMORA_VERSION
    setApplicationVersion(QStringLiteral(PELMORA_VERSION));
#endif
}

void PelmoraApplication::showErrorBox(const QString &message)
{
    QMessageBox::critical(activeModalWidget() ? activeModalWidget() : activeWindow(), QStringLiteral("Pelmora"),
                          message);
}

bool PelmoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &e) {
        if (!m_showingError) {
            m_showingError = true;
            showErrorBox(e.message());
            m_showingError = false;
        }
    } catch (const std::exception &e) {
        if (!m_showingError) {
            m_showingError = true;
            showErrorBox(QString::fromLocal8Bit(e.what()));
            m_showingError = false;
        }
    }
    return false;
}

void installUiFonts()
{
    const QStringList gothic = {QStringLiteral("BIZ UDGothic"), QStringLiteral("IPAGothic")};
    const QStringList pGothic = {QStringLiteral("BIZ UDPGothic"), QStringLiteral("IPAPGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), pGothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ＵＩ Gothic"), pGothic);

    QFont font = QApplication::font();
    QStringList families;
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : pGothic)
        if (installed.contains(family))
            families << family;
    if (families.isEmpty())
        return;   // the system's own choice then
    font.setFamilies(families);
    font.setPointSize(9);
    QApplication::setFont(font);
}

} // namespace pelmora

#include "widgets/NameEdit.h"
#include "text/KanaWidth.h"
#include "widgets/InputMode.h"

#include <QInputMethodEvent>

namespace pelmora {

namespace {

const QChar FullWidthBlank(0x3000);

// Kana as the input method composes them before conversion: hiragana,
// katakana (full and half width), the prolonged sound mark, and romaji not
// yet turned into kana ("やm").
bool isReadingText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool kana = (u >= 0x3041 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F);
        const bool latin = u < 0x80 || (u >= 0xFF01 && u <= 0xFF5E);
        if (!kana && !latin && c != FullWidthBlank)
            return false;
    }
    return true;
}

bool isBlank(const QString &text)
{
    return !text.isEmpty() && text.trimmed().isEmpty();
}

QString fullWidthHiragana(const QString &kana)
{
    QString reading;
    // Romaji left over at the end of a composition is not part of the reading.
    for (const QChar c : text::katakanaToHiragana(kana))
        if (c.unicode() >= 0x80)
            reading += c;
    return reading.trimmed();
}

} // namespace

NameEdit::NameEdit(QWidget *parent) : QLineEdit(parent)
{
    applyInputMode(this, InputMode::Japanese);
}

void NameEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString preedit = event->preeditString();
    const QString committed = event->commitString();
    QLineEdit::inputMethodEvent(event);

    if (!committed.isEmpty()) {
        capture(committed);
        m_kana.clear();
    }
    if (!preedit.isEmpty() && isReadingText(preedit))
        m_kana = preedit;
    else if (preedit.isEmpty() && committed.isEmpty())
        m_kana.clear();   // the composition was dropped
}

void NameEdit::capture(const QString &committed)
{
    if (!m_reading)
        return;
    QString reading;
    if (isBlank(committed))
        reading = QString(FullWidthBlank);
    else
        reading = fullWidthHiragana(m_kana.isEmpty() && isReadingText(committed) ? committed : m_kana);
    if (reading.isEmpty())
        return;
    m_reading->insert(reading);
    Q_EMIT readingCaptured(reading);
}

} // namespace pelmora

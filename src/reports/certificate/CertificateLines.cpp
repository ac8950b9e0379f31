/*
 * Turns dates and the postal code into the certificate's full-width text, building on eraDateText
 * and text::toFullWidthAscii.
 */
#include "reports/certificate/CertificateLines.h"

#include "data/era/EraFormat.h"
#include "reports/certificate/CertificateTexts.h"
#include "text/KanaWidth.h"

namespace pelmora::certificateLines {

QString eraDate(const QDate &date, const QString &closing)
{
    QString text = eraDateText(date, true); // ends in 日
    // Drops the trailing 日 so that `closing` ends the date instead.
    text.chop(1);
    return text::toFullWidthAscii(text + closing);
}

QString sentence(const QDate &date, bool transfer)
{
    QString datePart = eraDateText(date, true);
    datePart.chop(1); // the tail begins with 日
    const char *tail = transfer ? certificateTexts::TransferTail : certificateTexts::GeneralTail;
    return text::toFullWidthAscii(QString::fromUtf8(certificateTexts::SentenceHead) + datePart
                                  + QString::fromUtf8(tail));
}

QDate certifiedDate(bool transfer, const QDate &moveOut, const QDate &today)
{
    // A transfer with no leave date (an invalid QDate) falls back to today, as every general
    // certificate does.
    return transfer && moveOut.isValid() ? moveOut : today;
}

QString postalCode(const QString &zipcode)
{
    QString code = zipcode;
    // Codes of three characters or fewer get no hyphen: 123 → １２３.
    if (code.size() > 3)
        code.insert(3, u'-');
    return text::toFullWidthAscii(code);
}

} // namespace pelmora::certificateLines

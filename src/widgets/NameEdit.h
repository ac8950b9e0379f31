#pragma once

#include <QLineEdit>
#include <QPointer>

namespace pelmora {

// A name edit that fills in the reading: when the user commits a conversion
// of the Japanese input method, the kana typed before the conversion are
// inserted into the paired reading edit at its cursor, trimmed and as
// full-width hiragana (山田 typed as やまだ adds やまだ); a committed blank adds
// a full-width blank. The reading edit stays editable by hand.
class NameEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit NameEdit(QWidget *parent = nullptr);

    void setReadingEdit(QLineEdit *reading) { m_reading = reading; }
    QLineEdit *readingEdit() const { return m_reading; }

Q_SIGNALS:
    // A reading was inserted into the reading edit.
    void readingCaptured(const QString &reading);

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void capture(const QString &committed);

    QPointer<QLineEdit> m_reading;
    QString m_kana;   // the last composition that was still kana, before conversion
};

} // namespace pelmora

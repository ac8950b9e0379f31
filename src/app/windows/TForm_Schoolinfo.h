#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;

namespace pelmora {

class DataSession;
class DatasetModel;

// "学校情報": the one row of school_mst. The window closes only with a code
// and a name and once the row is stored; a refused row stays in edit with
// its message. Closing it closes the data session, so every window reads
// the school's facts afresh.
class TForm_Schoolinfo : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Schoolinfo(DataSession &session, QWidget *parent = nullptr);
    ~TForm_Schoolinfo() override;

    QLineEdit *edit(const QString &field) const;
    QComboBox *kindCombo() const { return m_kind; }
    const DatasetModel &model() const { return *m_model; }

    void done(int result) override;

private:
    struct BoundEdit
    {
        QString field;
        QLineEdit *edit;
    };

    void buildLayout();
    void FormShow();
    // The close checks; true when the row is stored and the window may close.
    bool FormCloseQuery();
    bool refuse(const QString &message, QWidget *focus);
    bool tooLong(const QString &field, const QString &text) const;
    QString tooLongMessage(const QString &field) const;
    QWidget *firstEmptyRequired() const;

    DataSession &m_session;
    DatasetModel *m_model;
    QList<BoundEdit> m_edits;
    QComboBox *m_kind = nullptr;
};

} // namespace pelmora

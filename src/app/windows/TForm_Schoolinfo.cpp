/*
 * Edits the single school_mst row through a DatasetModel. editDefs drives one line edit per field,
 * with text fields limited by their size, plus an editable combo for the school kind. FormShow
 * loads the row, and inserts one carrying the elementary-school kind when the table is empty.
 * Every close goes through done(), which runs FormCloseQuery. It demands a code and a name,
 * rejects texts wider than their CP932 field, writes each value into the model and submits it;
 * only then do the window and the data session close.
 */
#include "app/windows/TForm_Schoolinfo.h"

#include "app/windows/TForm_SchoolinfoTexts.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "data/engine/DataSession.h"
#include "data/rules/FieldLabels.h"
#include "data/rules/FieldValues.h"
#include "data/rules/PostalCode.h"
#include "data/rules/QueryIdioms.h"
#include "data/schema/DataTables.h"
#include "text/Cp932.h"
#include "widgets/InputMode.h"
#include "widgets/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {

// One line edit of the window: its school_mst field, its label, the input method applied to it,
// and its minimum width.
struct EditDef
{
    const char *field;
    const char *label;
    InputMode mode;
    int width;   // full-width characters the edit shows
};

const QList<EditDef> &editDefs()
{
    // This order is the order of the form's rows and of m_edits, so in the close checks the first
    // failing field is always the topmost one.
    static const QList<EditDef> defs = {
        {"SCHOOL_ID", schoolInfoTexts::SchoolId, InputMode::Numbers, 6},
        {"SCHOOL_NAME", schoolInfoTexts::SchoolName, InputMode::Japanese, 15},
        {"ZIPCODE", schoolInfoTexts::Zipcode, InputMode::Numbers, 5},
        {"ADDRESS", schoolInfoTexts::Address, InputMode::Japanese, 25},
        {"TEL", schoolInfoTexts::Tel, InputMode::Numbers, 8},
        {"FAX", schoolInfoTexts::Fax, InputMode::Numbers, 8},
        {"PRINCIPAL", schoolInfoTexts::Principal, InputMode::Japanese, 10},
        {"BUNKOU_NAME", schoolInfoTexts::BranchName, InputMode::Japanese, 15},
        {"BUNKOU_ADDRESS", schoolInfoTexts::BranchAddress, InputMode::Japanese, 25},
    };
    return defs;
}

const QString KindField = QStringLiteral("KIND");

// Null when school_mst has no such field or the field is not text, so length limits and checks
// apply to text fields only.
const FieldDef *textField(const QString &field)
{
    const FieldDef *def = dataTable(QStringLiteral("school_mst")).field(field);
    return def && def->type == FieldType::Text ? def : nullptr;
}

// The field's width in CP932 bytes; 0 for a number.
int widthOf(const QString &field)
{
    const FieldDef *def = textField(field);
    return def ? def->size : 0;
}
const QString CodeField = QStringLiteral("SCHOOL_ID");
const QString NameField = QStringLiteral("SCHOOL_NAME");

} // namespace

TForm_Schoolinfo::TForm_Schoolinfo(DataSession &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_model(new DatasetModel(session, QStringLiteral("TSchool"), this))
{
    setObjectName(QStringLiteral("Form_Schoolinfo"));
    setWindowTitle(schoolInfoTexts::Caption);
    // No border icons: the window closes through 閉じる and its checks.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildLayout();
    FormShow();
}

TForm_Schoolinfo::~TForm_Schoolinfo() = default;

QLineEdit *TForm_Schoolinfo::edit(const QString &field) const
{
    for (const BoundEdit &b : m_edits)
        if (b.field == field)
            return b.edit;
    return nullptr;
}

void TForm_Schoolinfo::buildLayout()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(7);
    // Width of one full-width digit, the unit of each EditDef width; for example, the address (25)
    // gets 25 of these plus 12 pixels.
    const int charWidth = fontMetrics().horizontalAdvance(QStringLiteral("０"));
    for (const EditDef &d : editDefs()) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(d.field));
        applyInputMode(e, d.mode);
        e->setMinimumWidth(charWidth * d.width + 12);
        if (const FieldDef *def = textField(QString::fromLatin1(d.field)))
            e->setMaxLength(typedWidth(*def));
        form->addRow(d.label, e);
        m_edits.append({QString::fromLatin1(d.field), e});
    }
    m_kind = new QComboBox(this);
    m_kind->setObjectName(KindField);
    m_kind->setEditable(true);   // a kind of another name may be typed
    m_kind->addItems({idioms::ElementarySchool, idioms::JuniorHighSchool});
    // NoInsert keeps a typed kind out of the list; the kind lives only as the combo's current
    // text.
    m_kind->setInsertPolicy(QComboBox::NoInsert);
    applyInputMode(m_kind, InputMode::Japanese);
    m_kind->setMinimumWidth(charWidth * 8);
    // The kind's edit takes its limit from widthOf for KIND, which is the field's size when KIND
    // is a text field.
    m_kind->lineEdit()->setMaxLength(widthOf(KindField));
    form->addRow(schoolInfoTexts::Kind, m_kind);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(schoolInfoTexts::Close, QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("Btn_Close"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->addLayout(form);
    // Room for an address of 25 full-width characters.
    setMinimumWidth(qMax(minimumSizeHint().width(), charWidth * 25 + 160));
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

void TForm_Schoolinfo::FormShow()
{
    m_model->reload();
    // An empty table gets a fresh row 0, so the edits always have a row to show and write into;
    // that row starts with the elementary-school kind.
    if (m_model->rowCount() == 0) {
        m_model->insertRow(0);
        m_model->setValue(0, KindField, idioms::ElementarySchool);
    }
    for (const BoundEdit &b : std::as_const(m_edits))
        b.edit->setText(m_model->value(0, b.field).toString());
    m_kind->setCurrentText(m_model->value(0, KindField).toString());
}

bool TForm_Schoolinfo::refuse(const QString &message, QWidget *focus)
{
    warn(this, message);
    if (focus)
        focus->setFocus();
    // Always returns false, so each check can return refuse(...) directly; a null focus leaves the
    // focus where it is.
    return false;
}

QWidget *TForm_Schoolinfo::firstEmptyRequired() const
{
    // Built on the first call and reused afterwards.
    static const FieldRules rules(QStringLiteral("school_mst"));
    for (const BoundEdit &b : m_edits)
        if (b.edit->text().trimmed().isEmpty() && rules.isRequired(b.field))
            return b.edit;
    // The kind counts as required whatever the rules say; the result is null when nothing required
    // is empty, and refuse then moves no focus.
    return m_kind->currentText().trimmed().isEmpty() ? m_kind : nullptr;
}

bool TForm_Schoolinfo::tooLong(const QString &field, const QString &text) const
{
    const FieldDef *def = textField(field);
    // A postal-code field is measured after postalCodeDigits, other text fields as typed; the
    // length is in CP932 bytes, where a full-width character counts two.
    return def && text::cp932Length(isPostalCode(*def) ? postalCodeDigits(text) : text) > def->size;
}

QString TForm_Schoolinfo::tooLongMessage(const QString &field) const
{
    const int width = widthOf(field);
    // Example: a field of 30 bytes gives the limits 全角15 and 半角30, with %1 being the field's label
    // from fieldLabel.
    return QString(schoolInfoTexts::TooLong)
        .arg(fieldLabel(QStringLiteral("school_mst"), field), QString::number(width / 2), QString::number(width));
}

bool TForm_Schoolinfo::FormCloseQuery()
{
    // Code and name are checked first, each with its own message, before any length is checked.
    if (edit(CodeField)->text().trimmed().isEmpty())
        return refuse(schoolInfoTexts::CodeMissing, edit(CodeField));
    if (edit(NameField)->text().trimmed().isEmpty())
        return refuse(schoolInfoTexts::NameMissing, edit(NameField));

    // A text longer than its field would be cut when stored: say so instead.
    for (const BoundEdit &b : std::as_const(m_edits))
        if (tooLong(b.field, b.edit->text().trimmed()))
            return refuse(tooLongMessage(b.field), b.edit);
    if (tooLong(KindField, m_kind->currentText().trimmed()))
        return refuse(tooLongMessage(KindField), m_kind);

    // Values are written only after every length check has passed; a refused setValue leaves the
    // earlier fields already set in the model and puts the focus on the failing edit.
    for (const BoundEdit &b : std::as_const(m_edits))
        if (!m_model->setValue(0, b.field, b.edit->text().trimmed()))
            return refuse(m_model->lastErrorMessage(), b.edit);
    if (!m_model->setValue(0, KindField, m_kind->currentText().trimmed()))
        return refuse(m_model->lastErrorMessage(), m_kind);

    // The row is submitted only when the model reports it in edit.
    if (m_model->isEditing()) {
        try {
            m_model->submitOrThrow();
        } catch (const Error &e) {
            // The row stays in edit with what the user typed.
            return refuse(e.message(), firstEmptyRequired());
        }
    }
    return true;
}

void TForm_Schoolinfo::done(int result)
{
    // Every way out (閉じる, Esc, the window manager) goes through the checks.
    bool mayClose = false;
    try {
        // An Error thrown anywhere in the checks is shown and also keeps the window open.
        mayClose = FormCloseQuery();
    } catch (const Error &e) {
        mayClose = refuse(e.message(), nullptr);
    }
    if (!mayClose)
        return;
    QDialog::done(result);
    // Every dataset still open lets go; the next access reads afresh.
    m_session.close();
}

} // namespace pelmora

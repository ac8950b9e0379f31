#include "app/windows/TAboutBox.h"

#include "app/windows/AppIcons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pelmora {

namespace {
namespace Text {
const QString Caption = QStringLiteral("バージョン情報");
const QString Product = QStringLiteral("Pelmora");
const QString Subtitle = QStringLiteral("児童生徒名簿管理システム");
const QString Notices = QStringLiteral(
    "学校の事務室で児童生徒・保護者・学級の情報を管理し、\n"
    "名簿や各種帳票を作成するためのプログラムです。\n\n"
    "データは学校の責任において管理してください。\n"
    "個人情報を含むため、パスワードは定期的に変更してください。");
const QString Ok = QStringLiteral("OK");
} // namespace Text
} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent), m_version(new QLabel(this))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(Text::Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *product = new QLabel(Text::Product, this);
    QFont big = product->font();
    big.setPixelSize(QFontInfo(big).pixelSize() * 8 / 5);
    big.setBold(true);
    product->setFont(big);
    m_version->setObjectName(QStringLiteral("Version"));
    auto *notices = new QLabel(Text::Notices, this);
    notices->setWordWrap(false);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(Text::Ok, QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setHorizontalSpacing(16);
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(product, 0, 1);
    layout->addWidget(new QLabel(Text::Subtitle, this), 1, 1);
    layout->addWidget(m_version, 2, 1);
    layout->addWidget(notices, 3, 1);
    layout->setRowMinimumHeight(3, 0);
    layout->addWidget(buttons, 4, 0, 1, 2);
    layout->setVerticalSpacing(8);
    setFixedSize(sizeHint());
}

void TAboutBox::setVersion(const QString &versionText)
{
    m_version->setText(versionText);
    setFixedSize(sizeHint());
}

QString TAboutBox::version() const
{
    return m_version->text();
}

} // namespace pelmora

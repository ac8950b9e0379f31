/*
 * Builds a fixed-size about dialog: an icon column beside the product name, subtitle, version
 * label and notices, with one OK button under them. The version text arrives later through
 * setVersion, which resizes the box to fit it.
 */
#include "app/windows/TAboutBox.h"

#include "app/windows/TAboutBoxTexts.h"
#include "app/windows/AppIcons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pelmora {

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent), m_version(new QLabel(this))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(aboutBoxTexts::Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *product = new QLabel(aboutBoxTexts::Product, this);
    QFont big = product->font();
    // QFontInfo gives the real pixel size even when the font was set in points. The size is
    // multiplied by 8/5 in integers, so 13 px becomes 20 and 15 px becomes 24.
    big.setPixelSize(QFontInfo(big).pixelSize() * 8 / 5);
    big.setBold(true);
    product->setFont(big);
    m_version->setObjectName(QStringLiteral("Version"));
    auto *notices = new QLabel(aboutBoxTexts::Notices, this);
    notices->setWordWrap(false);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(aboutBoxTexts::Ok, QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setHorizontalSpacing(16);
    // The icon spans rows 0 to 2 of column 0, and the notices and the button row sit below it; the
    // button row spans both columns.
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(product, 0, 1);
    layout->addWidget(new QLabel(aboutBoxTexts::Subtitle, this), 1, 1);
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
    // Without this, a longer version line would be cut off by the fixed size set in the
    // constructor.
    setFixedSize(sizeHint());
}

QString TAboutBox::version() const
{
    return m_version->text();
}

} // namespace pelmora

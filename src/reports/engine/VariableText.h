#pragma once

#include "reports/engine/TextItem.h"

namespace pelmora {

// Running text wrapped to its box, with extra space after every character,
// after every blank and between lines.
class VariableText : public TextItem
{
public:
    VariableText() { setWordWrap(true); }

    qreal wordSpace() const { return m_wordSpace; }
    void setWordSpace(qreal space)
    {
        m_wordSpace = space;
        fontChanged();
    }
    void setLeading(qreal leading) { m_leading = leading; }

protected:
    qreal leading() const override { return m_leading; }
    QFont effectiveFont() const override
    {
        QFont font = TextItem::effectiveFont();
        font.setWordSpacing(m_wordSpace);
        return font;
    }

private:
    qreal m_wordSpace = 0;
    qreal m_leading = 0;
};

} // namespace pelmora

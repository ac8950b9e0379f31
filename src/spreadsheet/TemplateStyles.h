#pragma once

#include <QByteArray>

#include <memory>

namespace pugi {
class xml_document;
class xml_node;
}

namespace pelmora {

// The cell formats of a template (its styles part). A cell that needs a
// date format or another border gets a format that differs from its own
// in that alone: an existing one when the template has it, else a new one.
class TemplateStyles
{
public:
    // Throws pelmora::Error when the part cannot be read.
    explicit TemplateStyles(const QByteArray &part);
    ~TemplateStyles();

    bool isDate(int xf) const;
    // Format `xf` showing its number as a date (2001/04/05).
    int asDate(int xf);
    // Format `xf` with border `index` (6 rising diagonal, 7 to 10 left, top,
    // bottom, right) set to `style` (1 continuous, -4142 none, or Excel's
    // dash, dot and double numbers).
    int withBorder(int xf, int index, int style);
    int border(int xf, int index) const;

    bool changed() const { return m_changed; }
    QByteArray part() const;

private:
    int addFormat(pugi::xml_node candidate);

    std::unique_ptr<pugi::xml_document> m_doc;
    bool m_changed = false;
};

} // namespace pelmora

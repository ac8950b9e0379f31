#pragma once

#include "spreadsheet/TemplateBook.h"

#include <pugixml.hpp>

namespace pelmora {

// A sheet of a template book: its name, its part and, once used, the part
// parsed.
struct TemplateBook::Sheet
{
    QString name;
    QString part;
    std::unique_ptr<pugi::xml_document> doc;
    bool changed = false;
};

} // namespace pelmora

#pragma once

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

#include <cstring>
#include <initializer_list>

// Small helpers over the parts of a workbook package. Elements are matched
// by their local name, so a package written with a namespace prefix
// ("x:row") reads as one without; new elements take their parent's prefix.
namespace pelmora::xml {

inline const char *localName(const char *name)
{
    const char *colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

inline bool isNamed(pugi::xml_node node, const char *local)
{
    return node.type() == pugi::node_element && std::strcmp(localName(node.name()), local) == 0;
}

inline pugi::xml_node child(pugi::xml_node parent, const char *local)
{
    for (pugi::xml_node c : parent.children())
        if (isNamed(c, local))
            return c;
    return {};
}

inline std::string qualified(pugi::xml_node parent, const char *local)
{
    const char *name = parent.name();
    const char *colon = std::strchr(name, ':');
    return colon ? std::string(name, size_t(colon - name) + 1) + local : std::string(local);
}

// The child `local`, made where `order` (the schema's order of the
// parent's children) puts it when it is missing.
inline pugi::xml_node ensureChild(pugi::xml_node parent, const char *local, std::initializer_list<const char *> order)
{
    if (pugi::xml_node found = child(parent, local))
        return found;
    bool after = false;
    for (const char *name : order) {
        if (after) {
            if (pugi::xml_node next = child(parent, name))
                return parent.insert_child_before(qualified(parent, local).c_str(), next);
        } else if (std::strcmp(name, local) == 0) {
            after = true;
        }
    }
    return parent.append_child(qualified(parent, local).c_str());
}

inline QString text(pugi::xml_node node)
{
    return QString::fromUtf8(node.child_value());
}

// All the <t> texts under a string item (rich text has several runs).
inline QString stringItem(pugi::xml_node item)
{
    QString out;
    for (pugi::xml_node n : item.children()) {
        if (isNamed(n, "t"))
            out += text(n);
        else if (isNamed(n, "r"))
            out += text(child(n, "t"));
    }
    return out;
}

inline QByteArray serialize(const pugi::xml_document &doc)
{
    struct Writer : pugi::xml_writer
    {
        QByteArray out;
        void write(const void *data, size_t size) override { out.append(static_cast<const char *>(data), qsizetype(size)); }
    } writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.out;
}

inline QByteArray serialize(pugi::xml_node node)
{
    struct Writer : pugi::xml_writer
    {
        QByteArray out;
        void write(const void *data, size_t size) override { out.append(static_cast<const char *>(data), qsizetype(size)); }
    } writer;
    node.print(writer, "", pugi::format_raw);
    return writer.out;
}

} // namespace pelmora::xml

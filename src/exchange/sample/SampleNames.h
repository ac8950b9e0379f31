#pragma once

#include <QString>

#include <span>

// Made-up names with their readings for the sample MJK file.
namespace pelmora::exchange::sample {

struct Name
{
    const char16_t *kanji;
    const char16_t *yomi;

    QString text() const { return QString::fromUtf16(kanji); }
    QString reading() const { return QString::fromUtf16(yomi); }
};

std::span<const Name> familyNames();
std::span<const Name> boyNames();
std::span<const Name> girlNames();
std::span<const Name> elderNames();          // grandparents who are the registered guardian
std::span<const char16_t *const> kindergartens();
std::span<const char16_t *const> ptaRoles();

} // namespace pelmora::exchange::sample

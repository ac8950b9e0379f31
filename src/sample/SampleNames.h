#pragma once

#include <QRandomGenerator>
#include <QString>

#include <span>

// Made-up names with their readings, and the names of a made-up school's
// clubs, cleaning areas and meeting places.
namespace pelmora::sample {

struct Name
{
    const char16_t *kanji;
    const char16_t *yomi;

    QString text() const { return QString::fromUtf16(kanji); }
    QString reading() const { return QString::fromUtf16(yomi); }
};

// One entry of a list, drawn at random.
template <typename T>
const T &pick(QRandomGenerator &rng, std::span<const T> list)
{
    return list[rng.bounded(int(list.size()))];
}

// A made-up adult's name: family and given name with a full-width space.
QString personName(QRandomGenerator &rng);

std::span<const Name> familyNames();
std::span<const Name> boyNames();
std::span<const Name> girlNames();
std::span<const Name> elderNames();          // grandparents who are the registered guardian
std::span<const char16_t *const> kindergartens();
std::span<const char16_t *const> ptaRoles();
std::span<const char16_t *const> clubs(bool juniorHigh);   // 部活動等, in their display order
std::span<const char16_t *const> cleaningAreas();          // 清掃区域 of the cleaning groups
std::span<const char16_t *const> cleaningMeetingPoints();  // where a cleaning group meets
std::span<const char16_t *const> meetingPlaces();          // where a walking group meets

} // namespace pelmora::sample

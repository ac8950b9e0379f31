#pragma once

#include <QImage>

#include <functional>

namespace pelmora {
class DataSession;
}

namespace pelmora::sample {

// A made-up portrait as a school photo shows a pupil: head and shoulders
// before a plain backdrop, drawn from the seed (the same seed, the same
// picture). Larger than the photo frames, so they scale it down.
QImage samplePortrait(bool boy, quint32 seed);

// Portraits for the pupils of class 1 of every grade, so that each grade has
// a class to try the photo forms with; stored as the register stores photos.
// progress gets the photos written and the number to write. Returns that number.
int addPhotos(DataSession &session, quint32 seed, const std::function<void(int done, int total)> &progress = {});

} // namespace pelmora::sample

#pragma once

class QPainter;

namespace pelmora {

class PageContent;

// The one routine that puts a laid-out page on a device: preview images,
// PDF pages and printer sheets all come from here.
void paintPageContent(const PageContent &content, QPainter &painter);

} // namespace pelmora

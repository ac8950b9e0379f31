#pragma once

class QPainter;

namespace pelmora {

class JpegPassThrough;
class PageContent;

// The one routine that puts a laid-out page on a device: preview images,
// PDF pages and printer sheets all come from here. A PDF file's pages give
// `passThrough`, which takes stored JPEG pictures as they are; everywhere
// else stored pictures are decoded.
void paintPageContent(const PageContent &content, QPainter &painter, JpegPassThrough *passThrough = nullptr);

} // namespace pelmora

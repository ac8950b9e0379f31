#include "reports/engine/JpegPassThrough.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/JpegHeader.h"
#include "reports/engine/PdfObjectFile.h"

#include <QPainter>
#include <QtEndian>

#include <vector>

namespace pelmora {

namespace {

// A placeholder is 8 × 1 pixels whose 24 colour bytes are a fixed mark and
// the JPEG's index. Drawn losslessly, the writer keeps those bytes as they
// are (deflated), so the placeholder is found by its content, whatever
// number the writer gave its object.
constexpr int PlaceholderWidth = 8;
constexpr QByteArrayView Mark("\x89PLM-JPEG-SLOT\r\n", 16);
constexpr qsizetype PlaceholderBytes = 3 * PlaceholderWidth;

QImage placeholderImage(quint64 index)
{
    QByteArray bytes = Mark.toByteArray();
    bytes.resize(PlaceholderBytes);
    qToLittleEndian(index, bytes.data() + Mark.size());
    QImage image(PlaceholderWidth, 1, QImage::Format_RGB32);
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(0));
    for (int x = 0; x < PlaceholderWidth; ++x)
        line[x] = qRgb(uchar(bytes[3 * x]), uchar(bytes[3 * x + 1]), uchar(bytes[3 * x + 2]));
    return image;
}

// The index a placeholder object holds, or -1 for any other object.
qint64 placeholderIndex(QByteArrayView object)
{
    // Qt writes a placeholder in well under 300 bytes; photos and pages are
    // far longer and are passed over at once.
    if (object.size() > 300 || !object.contains("/Subtype /Image") || !object.contains("/FlateDecode"))
        return -1;
    const qsizetype dict = object.indexOf("<<");
    const qsizetype stream = object.indexOf("stream\n");
    const qsizetype end = object.lastIndexOf("\nendstream");
    if (dict < 0 || stream < dict || end < stream + 7)
        return -1;
    const QByteArrayView head = object.sliced(dict, stream - dict);
    if (!head.contains("/Width 8\n") || !head.contains("/Height 1\n") || head.contains("Mask"))
        return -1;
    // qUncompress wants the expected size before the zlib data.
    QByteArray packed(4, '\0');
    qToBigEndian(quint32(PlaceholderBytes), packed.data());
    packed += object.sliced(stream + 7, end - stream - 7);
    const QByteArray pixels = qUncompress(packed);
    if (pixels.size() != PlaceholderBytes || !pixels.startsWith(Mark))
        return -1;
    return qint64(qFromLittleEndian<quint64>(pixels.constData() + Mark.size()));
}

QByteArray jpegObject(int number, const QByteArray &jpeg, const JpegHeader &header)
{
    QByteArray object;
    object.reserve(jpeg.size() + 256);
    object += QByteArray::number(number) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n";
    object += "/Width " + QByteArray::number(header.size.width()) + "\n/Height "
              + QByteArray::number(header.size.height()) + '\n';
    object += header.components == 1 ? "/ColorSpace /DeviceGray\n" : "/ColorSpace /DeviceRGB\n";
    object += "/BitsPerComponent 8\n/Filter /DCTDecode\n/Length " + QByteArray::number(jpeg.size())
              + "\n>>\nstream\n";
    object += jpeg;
    object += "\nendstream\nendobj\n";
    return object;
}

} // namespace

bool JpegPassThrough::draw(QPainter &painter, const QRectF &target, const QByteArray &jpeg)
{
    if (!passableJpegHeader(jpeg))
        return false;
    const QImage placeholder = placeholderImage(quint64(m_jpegs.size()));
    m_jpegs.append(jpeg);
    const bool lossless = painter.testRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, placeholder);
    painter.setRenderHint(QPainter::LosslessImageRendering, lossless);
    return true;
}

QByteArray JpegPassThrough::embed(const QByteArray &pdf) const
{
    if (m_jpegs.isEmpty())
        return pdf;
    PdfObjectFile file(pdf);
    std::vector<bool> found(size_t(m_jpegs.size()), false);
    qsizetype foundCount = 0;
    for (int number = 1; number < file.size(); ++number) {
        const qint64 index = placeholderIndex(file.object(number));
        if (index < 0)
            continue;
        if (index >= m_jpegs.size() || found[size_t(index)])
            throw Error(QString::fromUtf8(engineTexts::PdfNotRewritable));
        const QByteArray &jpeg = m_jpegs.at(index);
        file.replace(number, jpegObject(number, jpeg, *passableJpegHeader(jpeg)));
        found[size_t(index)] = true;
        ++foundCount;
    }
    if (foundCount != m_jpegs.size())
        throw Error(QString::fromUtf8(engineTexts::PdfNotRewritable));
    return file.bytes();
}

} // namespace pelmora

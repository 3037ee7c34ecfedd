/*
 * Recognises a file by its leading bytes and hands it to the walker for its container, which steps
 * from chunk to chunk, or segment to segment, by the stored lengths and stops at the image data.
 * Each length is checked against the bytes left before its content is read; one that runs past the
 * end stops the walk, and what was found until then still counts. PNG profiles go through a
 * size-capped inflate, JPEG ones are joined from numbered segments, and WebP ones are copied as
 * stored.
 */
#include "app_core/image/embedded_colour.h"

#include <QtEndian>
#include <zlib.h>

#include <map>

namespace pexiltrove {
namespace {

// No real profile comes near this; a longer one is a damaged or hostile file.
constexpr qsizetype kMaxProfileBytes = 8 << 20;

// Checks no bounds: the caller must have made sure that the bytes it reads from here exist.
const uchar* at(const QByteArray& bytes, qsizetype offset)
{
    return reinterpret_cast<const uchar*>(bytes.constData()) + offset;
}

// A zlib stream, inflated up to kMaxProfileBytes; empty when it does not inflate.
QByteArray inflated(const uchar* data, qsizetype size)
{
    // Zeroed because inflateInit reads the allocator fields, and null ones select zlib's own
    // allocator.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return {};
    QByteArray out;
    stream.next_in = const_cast<uchar*>(data);
    stream.avail_in = uInt(size);
    int status = Z_OK;
    // Each round offers up to 64 KiB more room. Input that ends early makes inflate return
    // Z_BUF_ERROR once it can get no further, which ends the loop with an empty result, as does
    // reaching the cap with the stream unfinished.
    while (status == Z_OK) {
        if (out.size() >= kMaxProfileBytes) {
            out.clear();
            break;
        }
        const qsizetype done = out.size();
        out.resize(std::min(kMaxProfileBytes, done + 64 * 1024));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = uInt(out.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        // Trimmed to what was written, so that the next round appends directly behind it.
        out.resize(out.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

EmbeddedColour fromPng(const QByteArray& bytes)
{
    EmbeddedColour colour;
    qsizetype offset = 8;
    while (offset + 12 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(at(bytes, offset));
        const QByteArray type = bytes.mid(offset + 4, 4);
        const qsizetype data = offset + 8;
        // The loop condition guarantees 12 bytes from `offset`, so the subtraction cannot go
        // negative; its 4 is the checksum after the data.
        if (length > quint32(bytes.size() - data - 4)) break;
        if (type == "IDAT" || type == "IEND") break;
        if (type == "iCCP") {
            // A name of 1 to 79 bytes, its end, the method (0: zlib), the stream.
            const qsizetype nameEnd = bytes.indexOf('\0', data);
            // The search for the name's end is not bounded by the chunk, so a zero byte found in a
            // later chunk has to be rejected here.
            if (nameEnd < 0 || nameEnd + 2 > data + length) {
                colour.iccDamaged = true;
            } else {
                colour.icc = inflated(at(bytes, nameEnd + 2), data + length - nameEnd - 2);
                colour.iccDamaged = colour.icc.isEmpty();
            }
        } else if (type == "sRGB" && length == 1) {
            colour.srgb = true;
        } else if (type == "gAMA" && length == 4) {
            const quint32 gamma = qFromBigEndian<quint32>(at(bytes, data));
            if (gamma > 0) colour.gamma = gamma / 100000.0;
        } else if (type == "cHRM" && length == 32) {
            std::array<QPointF, 4> points;
            for (int i = 0; i < 4; ++i) {
                points[std::size_t(i)] = QPointF(qFromBigEndian<quint32>(at(bytes, data + 8 * i)) / 100000.0,
                                                 qFromBigEndian<quint32>(at(bytes, data + 8 * i + 4)) / 100000.0);
            }
            colour.chromaticities = points;
        }
        offset = data + length + 4;
    }
    return colour;
}

EmbeddedColour fromJpeg(const QByteArray& bytes)
{
    // The length is given because the tag's twelfth byte is a zero, where a plain string
    // conversion would stop.
    static const QByteArray kIccTag("ICC_PROFILE\0", 12);
    EmbeddedColour colour;
    std::map<int, QByteArray> pieces;
    int expected = 0;
    qsizetype offset = 2;
    while (offset + 4 <= bytes.size() && quint8(bytes[offset]) == 0xFF) {
        const int marker = quint8(bytes[offset + 1]);
        if (marker == 0xFF) {
            ++offset;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) break;  // the image data, or the end
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            offset += 2;
            continue;
        }
        const int length = qFromBigEndian<quint16>(at(bytes, offset + 2));
        // The stored length counts its own two bytes but not the marker's, so anything below 2 is
        // invalid and the next marker lies at offset + 2 + length.
        if (length < 2 || offset + 2 + length > bytes.size()) break;
        if (marker == 0xE2 && length >= 2 + 14 && bytes.mid(offset + 4, 12) == kIccTag) {
            const int sequence = quint8(bytes[offset + 16]);
            const int count = quint8(bytes[offset + 17]);
            if (sequence < 1 || sequence > count || (expected && expected != count) || pieces.count(sequence)) {
                colour.iccDamaged = true;
            }
            expected = count;
            // The 16 covers the length field (2), the tag (12), the sequence and the count: a
            // length of 1016 leaves 1000 profile bytes.
            pieces[sequence] = bytes.mid(offset + 18, length - 16);
        }
        offset += 2 + length;
    }
    if (pieces.empty()) return colour;
    // Sequence numbers are distinct and within 1 to `expected` here, so an equal number of pieces
    // means none is missing; 2 pieces of 3 count as damaged. The map joins them by number,
    // whatever their order in the file.
    if (!colour.iccDamaged && int(pieces.size()) == expected) {
        for (const auto& [sequence, piece] : pieces) colour.icc += piece;
    } else {
        colour.iccDamaged = true;
    }
    return colour;
}

EmbeddedColour fromWebp(const QByteArray& bytes)
{
    EmbeddedColour colour;
    qsizetype offset = 12;
    while (offset + 8 <= bytes.size()) {
        const QByteArray type = bytes.mid(offset, 4);
        const quint32 length = qFromLittleEndian<quint32>(at(bytes, offset + 4));
        if (length > quint32(bytes.size() - offset - 8)) break;
        if (type == "ICCP") {
            colour.icc = bytes.mid(offset + 8, qsizetype(length));
            break;
        }
        // Image data comes after the profile.
        if (type == "VP8 " || type == "VP8L" || type == "ANIM") break;
        // Chunks are padded to an even length that the stored one leaves out: 5 bytes of data
        // advance by 8 + 5 + 1 = 14.
        offset += 8 + qsizetype(length) + (length & 1);
    }
    return colour;
}

}  // namespace

EmbeddedColour embeddedColour(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return fromPng(bytes);
    if (bytes.startsWith("\xFF\xD8")) return fromJpeg(bytes);
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return fromWebp(bytes);
    return {};
}

}  // namespace pexiltrove

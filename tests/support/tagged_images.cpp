/*
 * Builds small image files in memory whose colour tagging is known exactly, for PNG, JPEG and
 * WebP. Profiles are made with LittleCMS and serialised to bytes. For the RGB files Qt encodes the
 * pixels first, and the colour data is then spliced into the finished container by hand, so the
 * pixel values are never converted to the profile. The CMYK file is written through libjpeg
 * directly instead. The ink formula is shared: it gives the expected colours and also fills the
 * CMYK profile's table, so the two agree up to the table's interpolation and rounding.
 */
#include "support/tagged_images.h"

#include <QBuffer>
#include <QtEndian>

#include <lcms2.h>
#include <zlib.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace pexiltrove::testimages {
namespace {

// Serialises the profile and closes it, so the caller must not use the handle afterwards. The
// first call has no buffer and only asks for the size; the second fills a buffer of that size.
QByteArray saved(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

QByteArray encodedBy(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality)) throw std::runtime_error("fixture not encoded");
    return bytes;
}

// Lays out a chunk as PNG requires: big-endian data length, type, data, CRC. The length covers the
// data alone, while the CRC covers type and data but not the length.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = type + data;
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), crc.data());
    return chunk + crc;
}

// `png` without its colour chunks, with `chunks` right after IHDR.
QByteArray withPngChunks(const QByteArray& png, const QByteArray& chunks)
{
    // The 8-byte signature comes first. Each chunk then takes 12 bytes besides its data: length,
    // type and CRC. An IEND chunk, which has no data, is exactly 12 bytes and so still passes the
    // loop's bound.
    QByteArray out = png.left(8);
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray whole = png.mid(at, 12 + qsizetype(length));
        // Kept chunks are copied whole with their CRC, so nothing needs recomputing. Dropping the
        // encoder's own colour chunks leaves the ones passed in as the only statement of colour
        // among these four types.
        if (type != "iCCP" && type != "sRGB" && type != "gAMA" && type != "cHRM") out += whole;
        if (type == "IHDR") out += chunks;
        at += 12 + qsizetype(length);
    }
    return out;
}

// Turns an empty result into an exception, so a failed serialisation shows up here and not as an
// untagged fixture later.
QByteArray withWhole(QByteArray bytes, const char* what)
{
    if (bytes.isEmpty()) throw std::runtime_error(what);
    return bytes;
}

}  // namespace

QByteArray profileOf(WideSpace space)
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    cmsToneCurve* curve = nullptr;
    cmsCIExyYTRIPLE primaries{};
    if (space == WideSpace::DisplayP3) {
        primaries = {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
        // In LittleCMS's type 4 curve these are g, a, b, c, d: (aX + b)^g from d upwards and cX
        // below it, which is sRGB's curve with its linear foot.
        const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    } else {
        primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
        // 563/256 is 2.19921875, the exact gamma of Adobe RGB, not a rounded 2.2.
        curve = cmsBuildGamma(nullptr, 563.0 / 256.0);
    }
    // The three channels share one curve. The profile keeps its own copies, so the curve is freed
    // once, after the profile is built.
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(curve);
    return withWhole(saved(profile), "no profile");
}

// Inks run from 0 to 1. Full cyan alone gives (0, 0.8, 1) and full magenta alone (1, 0, 0.9); full
// black gives black whatever the other inks are.
QColor cmykAsSrgb(double c, double m, double y, double k)
{
    // Cyan ink takes a little green, magenta a little blue, as real inks do.
    const double r = (1 - c) * (1 - k);
    const double g = (1 - m) * (1 - 0.2 * c) * (1 - k);
    const double b = (1 - y) * (1 - 0.1 * m) * (1 - k);
    return QColor::fromRgbF(float(r), float(g), float(b));
}

QByteArray cmykProfile()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    // A version 2 profile stores 16-bit Lab in the older encoding, so this must agree with the V2
    // encoder in the sampling callback.
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    // Four inks in, Lab out, with 17 grid points per ink: 17^4 = 83521 nodes, each filled by the
    // callback below.
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 17, 4, 3, nullptr);
    cmsStageSampleCLut16bit(
        table,
        [](const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) -> cmsInt32Number {
            const QColor colour = cmykAsSrgb(in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0, in[3] / 65535.0);
            const double rgb[3] = {colour.redF(), colour.greenF(), colour.blueF()};
            cmsCIELab lab{};
            // The cargo is the sRGB to Lab transform, so it has to stay open until sampling has
            // ended.
            cmsDoTransform(cargo, rgb, &lab, 1);
            cmsFloat2LabEncodedV2(out, &lab);
            return TRUE;
        },
        toLab, 0);
    // The pipeline now owns the table and frees it. Writing the tag stores a copy, which is why
    // the pipeline can be freed before the profile is saved.
    cmsPipelineInsertStage(pipeline, cmsAT_END, table);
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsPipelineFree(pipeline);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return withWhole(saved(profile), "no CMYK profile");
}

QByteArray pngWithProfile(const QImage& image, const QByteArray& icc)
{
    const QByteArray zlibStream = qCompress(icc).mid(4);  // qCompress puts the length first
    // The chunk holds the profile name, its null terminator, a zero for the deflate method, then
    // the zlib stream: 7 + 1 + 1 = 9 bytes before the stream.
    return withPngChunks(encodedBy(image, "png"), pngChunk("iCCP", QByteArray("fixture\0\0", 9) + zlibStream));
}

QByteArray pngTaggedSrgb(const QImage& image)
{
    return withPngChunks(encodedBy(image, "png"), pngChunk("sRGB", QByteArray(1, '\0')));
}

QByteArray png16WithGamma(const QImage& image, double fileGamma, const std::array<QPointF, 4>& chromaticities)
{
    QByteArray gamma(4, '\0');
    // PNG stores gamma and chromaticities as integers scaled by 100000: 0.45455 becomes 45455.
    // Each point takes 8 bytes, x and then y.
    qToBigEndian<quint32>(quint32(std::lround(fileGamma * 100000)), gamma.data());
    QByteArray points(32, '\0');
    for (int i = 0; i < 4; ++i) {
        qToBigEndian<quint32>(quint32(std::lround(chromaticities[std::size_t(i)].x() * 100000)), points.data() + 8 * i);
        qToBigEndian<quint32>(quint32(std::lround(chromaticities[std::size_t(i)].y() * 100000)), points.data() + 8 * i + 4);
    }
    return withPngChunks(encodedBy(image.convertToFormat(QImage::Format_RGBA64), "png"),
                         pngChunk("gAMA", gamma) + pngChunk("cHRM", points));
}

QByteArray jpegWithProfile(const QImage& image, const QByteArray& icc, int segments, std::vector<int> order)
{
    // The division rounds down and adds one, so a piece never exceeds 65000 bytes: a 130000-byte
    // profile gets 3 segments. The count and the sequence number are stored in one byte each, so
    // neither may pass 255.
    segments = std::max(segments, int(icc.size() / 65000) + 1);  // a segment holds less than 64 KiB
    if (order.empty()) {
        for (int i = 1; i <= segments; ++i) order.push_back(i);
    }
    const QByteArray jpeg = encodedBy(image, "jpg", 100);
    QByteArray app2s;
    for (int sequence : order) {
        // Both ends are rounded the same way, so neighbouring pieces meet without gap or overlap:
        // 10 bytes over 3 segments split at 3 and 6, giving 3, 3 and 4. The cut depends on the
        // sequence number and not on the place in the order, so shuffled segments still carry
        // their own part.
        const QByteArray piece = icc.mid(icc.size() * (sequence - 1) / segments,
                                         icc.size() * sequence / segments - icc.size() * (sequence - 1) / segments);
        QByteArray segment("\xFF\xE2\0\0", 4);
        qToBigEndian<quint16>(quint16(2 + 14 + piece.size()), segment.data() + 2);
        segment += QByteArray("ICC_PROFILE\0", 12);
        segment += char(sequence);
        segment += char(segments);
        app2s += segment + piece;
    }
    // The profile goes right after the 2-byte start-of-image marker, ahead of everything the
    // encoder wrote.
    return jpeg.left(2) + app2s + jpeg.mid(2);
}

QByteArray webpWithProfile(const QImage& image, const QByteArray& icc)
{
    const QByteArray simple = encodedBy(image, "webp", 100);
    if (!simple.startsWith("RIFF") || simple.mid(8, 4) != "WEBP") throw std::runtime_error("no WebP");
    QByteArray vp8x("VP8X\x0a\0\0\0", 8);
    QByteArray flags(10, '\0');
    flags[0] = char(0x20);  // an ICC profile follows
    for (int i = 0; i < 3; ++i) {  // the canvas's sides less one, 24 bits each
        // Little-endian: a width of 300 is stored as 299, bytes 2B 01 00.
        flags[4 + i] = char(((image.width() - 1) >> (8 * i)) & 0xFF);
        flags[7 + i] = char(((image.height() - 1) >> (8 * i)) & 0xFF);
    }
    vp8x += flags;
    QByteArray iccp("ICCP", 4);
    QByteArray length(4, '\0');
    qToLittleEndian<quint32>(quint32(icc.size()), length.data());
    iccp += length + icc;
    // RIFF chunks are padded to an even length, but the chunk's own length field keeps the
    // unpadded size.
    if (icc.size() % 2) iccp += '\0';
    // The first 12 bytes of the simple file are its RIFF header, replaced here. VP8X has to lead
    // and the profile has to precede the image data. The RIFF size counts everything after its own
    // 8 bytes.
    const QByteArray body = QByteArray("WEBP") + vp8x + iccp + simple.mid(12);
    QByteArray riff("RIFF\0\0\0\0", 8);
    qToLittleEndian<quint32>(quint32(body.size()), riff.data() + 4);
    return riff + body;
}

QByteArray cmykJpeg(QSize size, double c, double m, double y, double k, const QByteArray& icc)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, so that is set first, and the colour space
    // and quality calls after this one refine them.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_CMYK);  // with Adobe's marker
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // libjpeg accepts the profile only after compression has started and before the first
    // scanline.
    if (!icc.isEmpty()) jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(icc.constData()), unsigned(icc.size()));
    // Full ink is stored as 0 and no ink as 255; a quarter gives 255 - 64 = 191.
    const auto ink = [](double amount) { return JSAMPLE(255 - std::lround(amount * 255)); };  // stored inverted
    std::vector<JSAMPLE> row(std::size_t(size.width()) * 4);
    for (int x = 0; x < size.width(); ++x) {
        row[std::size_t(x) * 4 + 0] = ink(c);
        row[std::size_t(x) * 4 + 1] = ink(m);
        row[std::size_t(x) * 4 + 2] = ink(y);
        row[std::size_t(x) * 4 + 3] = ink(k);
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Destroying the compressor leaves the output buffer alone. libjpeg allocated it with malloc,
    // so it is copied and then released with free.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    free(out);
    return bytes;
}

}  // namespace pexiltrove::testimages

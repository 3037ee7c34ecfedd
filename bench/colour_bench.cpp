// What converting a tagged picture to sRGB costs, and how exactly: Little CMS
// (what the loader uses) against Qt's QColorTransform, on a 40-MP photo-like
// picture in Display P3. Prints a table.
//   colour_bench            the table
//   colour_bench write DIR  writes DIR/photo-p3.jpg (the photo, tagged Display P3)
#include "app_core/async/in_parallel.h"
#include "app_core/image/colour_conversion.h"
#include "app_core/image/image_loader.h"
#include "app_core/image/jpeg_stream_encoder.h"
#include "bench/median_time.h"
#include "bench/test_pictures.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <lcms2.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace pexiltrove {
namespace {

using bench::medianMs;

// Encodes the whole image in one writeRows call and passes the ICC profile along; the pixels are
// not converted to that profile here.
QByteArray taggedJpeg(const QImage& image, const QByteArray& profile)
{
    JpegStreamEncoder encoder(image.width(), image.height(), 90, profile);
    encoder.writeRows(image, 0, image.height());
    return encoder.finish();
}

// Against a double-precision conversion of the same pixels: the largest and
// the mean difference per channel, over every 97th pixel.
struct Error {
    int most = 0;
    double mean = 0;
};

// Both images must have the same size, since one pair of coordinates reads from both. The
// reference is computed pixel by pixel in doubles and rounded to 8 bits only for the comparison,
// so the result is in levels of 0 to 255.
Error errorOf(const QImage& source, const QImage& converted)
{
    cmsHPROFILE p3 = cmsOpenProfileFromMem(ColourConversion::displayP3Profile().constData(),
                                           cmsUInt32Number(ColourConversion::displayP3Profile().size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // Same intent and black point compensation as the timed Little CMS transform; NOOPTIMIZE keeps
    // the library from replacing the exact steps with precalculated tables.
    cmsHTRANSFORM exact = cmsCreateTransform(p3, TYPE_RGB_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                             cmsFLAGS_NOOPTIMIZE | cmsFLAGS_BLACKPOINTCOMPENSATION);
    Error error;
    qint64 count = 0;
    double sum = 0;
    const qint64 pixels = qint64(source.width()) * source.height();
    // The index runs over the rows end to end, in 64 bits. With a width of 7296, i = 7372 is x 76,
    // y 1, so the sampled columns shift from row to row.
    for (qint64 i = 0; i < pixels; i += 97) {
        const int x = int(i % source.width());
        const int y = int(i / source.width());
        const QRgb in = source.pixel(x, y);
        const double rgb[3] = {qRed(in) / 255.0, qGreen(in) / 255.0, qBlue(in) / 255.0};
        double out[3] = {};
        cmsDoTransform(exact, rgb, out, 1);
        const QRgb got = converted.pixel(x, y);
        const int channels[3] = {qRed(got), qGreen(got), qBlue(got)};
        for (int c = 0; c < 3; ++c) {
            // Display P3 reaches colours outside sRGB, so a channel can come out below 0 or above
            // 1; it is clamped as 8-bit output must be, so 1.04 counts as 255 and 0.5 as 128.
            const int want = int(std::lround(std::clamp(out[c], 0.0, 1.0) * 255));
            error.most = std::max(error.most, std::abs(channels[c] - want));
            sum += std::abs(channels[c] - want);
            ++count;
        }
    }
    error.mean = sum / double(count);
    cmsDeleteTransform(exact);
    cmsCloseProfile(srgb);
    cmsCloseProfile(p3);
    return error;
}

int run()
{
    const QImage photo = bench::photoLike(7296, 5472).convertToFormat(QImage::Format_RGB32);
    const QByteArray p3 = ColourConversion::displayP3Profile();
    // Despite its name this one carries an sRGB profile, so both streams are made from the same
    // pixels and differ only in the profile.
    const QByteArray untagged = taggedJpeg(photo, ColourConversion::srgbProfile());
    const QByteArray tagged = taggedJpeg(photo, p3);
    const EmbeddedColour colour = embeddedColour(tagged);
    constexpr int kRuns = 5;

    // Little CMS over the whole image, in two bands on two threads.
    cmsHPROFILE from = cmsOpenProfileFromMem(p3.constData(), cmsUInt32Number(p3.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // Format_RGB32 lies in memory as blue, green, red and a fourth byte on little-endian machines,
    // which is what TYPE_BGRA_8 reads; COPY_ALPHA carries the fourth byte over.
    cmsHTRANSFORM lcmsTransform = cmsCreateTransform(from, TYPE_BGRA_8, srgb, TYPE_BGRA_8, INTENT_RELATIVE_COLORIMETRIC,
                                                     cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_COPY_ALPHA);
    QImage byLcms;
    const double lcms = medianMs(kRuns, [&] {
        // The conversion works in place, so each run starts from a fresh copy; otherwise later
        // runs would convert converted pixels. The cost of the copy is subtracted when the table
        // is printed.
        byLcms = photo.copy();
        inParallel(2, [&](int half) {
            // For 5472 rows the bands are 0 to 2735 and 2736 to 5471; an odd count such as 5
            // splits into 2 and 3, with no row missed or done twice.
            const int first = byLcms.height() * half / 2;
            const int end = byLcms.height() * (half + 1) / 2;
            cmsDoTransformLineStride(lcmsTransform, byLcms.scanLine(first), byLcms.scanLine(first), cmsUInt32Number(byLcms.width()),
                                     cmsUInt32Number(end - first), cmsUInt32Number(byLcms.bytesPerLine()),
                                     cmsUInt32Number(byLcms.bytesPerLine()), 0, 0);
        });
    });
    QImage byQt;
    const QColorTransform transform = QColorSpace::fromIccProfile(p3).transformationToColorSpace(QColorSpace::SRgb);
    const double qt = medianMs(kRuns, [&] {
        byQt = photo.copy();
        byQt.applyColorTransform(transform);
    });
    QImage byLoader;
    const double loader = medianMs(kRuns, [&] {
        byLoader = photo.copy();
        ColourConversion::toSrgb(byLoader, colour);
    });
    const double copyOnly = medianMs(kRuns, [&] { byQt = photo.copy(); });
    // The copy-only runs left byQt unconverted, so it is converted once more before its error is
    // measured.
    byQt = photo.copy();
    byQt.applyColorTransform(transform);
    const Error lcmsError = errorOf(photo, byLcms);
    const Error qtError = errorOf(photo, byQt);
    const Error loaderError = errorOf(photo, byLoader);
    cmsDeleteTransform(lcmsTransform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(from);

    const double loadUntagged = medianMs(kRuns, [&] { (void)ImageLoader::loadNow(untagged); });
    const double loadTagged = medianMs(kRuns, [&] { (void)ImageLoader::loadNow(tagged); });

    std::printf("40-MP photo (7296 x 5472), Display P3 to sRGB; medians of %d\n", kRuns);
    std::printf("%-44s %10s %12s %12s\n", "", "ms", "max error", "mean error");
    std::printf("%-44s %10.1f %12d %12.3f\n", "Little CMS, two bands on two threads", lcms - copyOnly, lcmsError.most,
                lcmsError.mean);
    std::printf("%-44s %10.1f %12d %12.3f\n", "QColorTransform, the whole image", qt - copyOnly, qtError.most, qtError.mean);
    std::printf("%-44s %10.1f %12d %12.3f\n", "the loader (QColorTransform in bands)", loader - copyOnly, loaderError.most,
                loaderError.mean);
    std::printf("\nwhole load (decode, conversion, levels): untagged %.0f ms, tagged %.0f ms (%.2fx)\n", loadUntagged,
                loadTagged, loadTagged / loadUntagged);
    return 0;
}

}  // namespace
}  // namespace pexiltrove

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArrayView(argv[1]) == "write") {
        const QImage photo = pexiltrove::bench::photoLike(7296, 5472).convertToFormat(QImage::Format_RGB32);
        QFile file(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("photo-p3.jpg")));
        const QByteArray jpeg = pexiltrove::taggedJpeg(photo, pexiltrove::ColourConversion::displayP3Profile());
        // A short write counts as a failure, as does a folder that does not exist, since opening
        // the file does not create it.
        return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size() ? 0 : 1;
    }
    return pexiltrove::run();
}

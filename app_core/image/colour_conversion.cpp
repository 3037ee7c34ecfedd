/*
 * Moves decoded pixels from the colours their file declares into sRGB or Display P3, through
 * Little CMS or Qt's colour transform. convert() takes the source profile from the ICC bytes
 * first, then an sRGB mark, then gamma and chromaticities, and sends grey and RGB profiles down
 * separate paths. Numbers that are sRGB's already go to fromSrgb() instead, and only when the
 * target is another space. Large images are cut into bands of rows that share one transform. The
 * saved profile bytes are built once per process and reused.
 */
#include "app_core/image/colour_conversion.h"

#include "app_core/async/in_parallel.h"

#include <QColorSpace>
#include <QColorTransform>

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace pexiltrove::ColourConversion {
namespace {

// Little CMS hands out profiles and transforms alike as void pointers, so the deleter type is what
// keeps the two owners apart and calls the right release function. unique_ptr skips the deleter
// for null, so a failed open needs no check here.
struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformCloser {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
using Transform = std::unique_ptr<void, TransformCloser>;

// Little CMS reports a damaged profile through a log as well as by failing;
// the failure is what we act on.
void silenceLittleCms()
{
    // A local static is initialised once even when several threads arrive together, so the handler
    // is installed a single time, on the library's global context.
    static const bool silenced = [] {
        cmsSetLogErrorHandler([](cmsContext, cmsUInt32Number, const char*) {});
        return true;
    }();
    (void)silenced;
}

Profile srgb()
{
    return Profile(cmsCreate_sRGBProfile());
}

Profile displayP3()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    // Type 4 takes g, a, b, c, d: (a*x + b)^g from d upwards, c*x below it. An input of 0.5 gives
    // ((0.5 + 0.055) / 1.055)^2.4, about 0.214; 0.04 gives 0.04 / 12.92, about 0.0031.
    const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    Profile profile(cmsCreateRGBProfile(&d65, &primaries, curves));
    // The profile holds its own copies of the curve, so the one curve behind all three channels is
    // freed once, here.
    cmsFreeToneCurve(curve);
    if (profile) {
        cmsMLU* description = cmsMLUalloc(nullptr, 1);
        cmsMLUsetASCII(description, "en", "US", "Display P3");
        cmsWriteTag(profile.get(), cmsSigProfileDescriptionTag, description);
        cmsMLUfree(description);
    }
    return profile;
}

Profile profileFor(Space space)
{
    return space == Space::DisplayP3 ? displayP3() : srgb();
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// A PNG's gAMA and cHRM as a profile; null where they say sRGB (or about:
// gAMA 0.45455 alone is how many writers say it, and the curves differ by a
// level at most).
Profile fromGammaAndChromaticities(const EmbeddedColour& colour)
{
    // The file stores the encoding exponent and the curve needs its inverse: 0.45455 becomes 2.2.
    // Zero stands for no gAMA.
    const double gamma = colour.gamma > 0 ? 1.0 / colour.gamma : 0;
    static const std::array<QPointF, 4> kSrgb{QPointF(0.3127, 0.3290), QPointF(0.64, 0.33), QPointF(0.30, 0.60),
                                               QPointF(0.15, 0.06)};
    // Order is white, red, green, blue. Without a cHRM the sRGB points stand in, so the gamma
    // alone then decides.
    const std::array<QPointF, 4> points = colour.chromaticities.value_or(kSrgb);
    bool srgbPoints = true;
    for (std::size_t i = 0; i < 4; ++i) {
        srgbPoints = srgbPoints && near(points[i].x(), kSrgb[i].x(), 0.002) && near(points[i].y(), kSrgb[i].y(), 0.002);
    }
    // With sRGB's points, a gamma from about 2.15 to 2.25 counts as sRGB; a stored 0.5556 gives
    // 1.8 and goes on to make a profile.
    if (srgbPoints && (gamma == 0 || near(gamma, 2.2, 0.05))) return nullptr;
    for (const QPointF& point : points) {
        // The condition is negated as a whole so that a NaN coordinate, which fails every
        // comparison, is rejected too. y must be above zero because turning xyY into XYZ divides
        // by it.
        if (!(point.x() > 0 && point.y() > 0 && point.x() + point.y() <= 1)) return nullptr;  // not a colour: as if absent
    }
    const cmsCIExyY white{points[0].x(), points[0].y(), 1.0};
    const cmsCIExyYTRIPLE primaries{{points[1].x(), points[1].y(), 1.0},
                                    {points[2].x(), points[2].y(), 1.0},
                                    {points[3].x(), points[3].y(), 1.0}};
    cmsToneCurve* curve = nullptr;
    if (gamma > 0) {
        curve = cmsBuildGamma(nullptr, gamma);
    } else {
        // No gAMA: the sRGB curve.
        const cmsFloat64Number parameters[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        curve = cmsBuildParametricToneCurve(nullptr, 4, parameters);
    }
    if (!curve) return nullptr;
    cmsToneCurve* curves[3] = {curve, curve, curve};
    // Null when the library cannot build a profile from these points; convert() then treats the
    // numbers as sRGB's, as it does for the early returns above.
    Profile profile(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    return profile;
}

// Asks only about the table used when the profile is the source, so the target has no say in the
// intent.
cmsUInt32Number intentFor(void* profile)
{
    return cmsIsCLUT(profile, INTENT_PERCEPTUAL, LCMS_USED_AS_INPUT) ? INTENT_PERCEPTUAL : INTENT_RELATIVE_COLORIMETRIC;
}

// Null when the library cannot link the two profiles, so callers test the result before running
// it.
Transform transformOf(void* from, cmsUInt32Number fromFormat, void* to, cmsUInt32Number toFormat, cmsUInt32Number flags = 0)
{
    return Transform(cmsCreateTransform(from, fromFormat, to, toFormat, intentFor(from),
                                        cmsFLAGS_BLACKPOINTCOMPENSATION | flags));
}

// Whether the profile's numbers are sRGB's (within a third of a level):
// converting would only cost time and round a few values.
bool isSrgbAlready(void* profile)
{
    const Profile target = srgb();
    // Without cmsFLAGS_NOOPTIMIZE the library may replace the profile chain with an approximation,
    // whose own error would blur the comparison below.
    const Transform exact = transformOf(profile, TYPE_RGB_DBL, target.get(), TYPE_RGB_DBL, cmsFLAGS_NOOPTIMIZE);
    if (!exact) return false;
    std::array<double, 3> in{};
    std::array<double, 3> out{};
    // Walks a 9 x 9 x 9 grid, 729 colours in steps of 1/8 with both ends included, and gives up at
    // the first channel that moves by more than 0.33 / 255, about 0.0013.
    for (int r = 0; r <= 8; ++r) {
        for (int g = 0; g <= 8; ++g) {
            for (int b = 0; b <= 8; ++b) {
                in = {r / 8.0, g / 8.0, b / 8.0};
                cmsDoTransform(exact.get(), in.data(), out.data(), 1);
                for (std::size_t c = 0; c < 3; ++c) {
                    if (!near(in[c], out[c], 0.33 / 255)) return false;
                }
            }
        }
    }
    return true;
}

// Whether the space's own primaries and their mixtures lie outside sRGB.
// Matrix profiles convert unbounded in floating point, so the values tell.
bool isWide(void* profile)
{
    const Profile target = srgb();
    const Transform unbounded = transformOf(profile, TYPE_RGB_DBL, target.get(), TYPE_RGB_DBL, cmsFLAGS_NOOPTIMIZE);
    if (!unbounded) return false;
    static constexpr std::array<std::array<double, 3>, 6> kCorners{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}}};
    std::array<double, 3> out{};
    for (const auto& corner : kCorners) {
        cmsDoTransform(unbounded.get(), corner.data(), out.data(), 1);
        for (double value : out) {
            // The 0.01 of slack absorbs rounding and near-sRGB primaries. Display P3's red comes
            // out near (1.09, -0.23, -0.15), so its first channel already settles it.
            if (value < -0.01 || value > 1.01) return true;
        }
    }
    return false;
}

// Runs `transform` over `rows` rows of `width` pixels, in bands on idle workers.
void transformRows(void* transform, const uchar* in, qsizetype inStride, uchar* out, qsizetype outStride, int width, int rows)
{
    constexpr qint64 kPixelsPerBand = 1 << 20;
    // One band per full 1,048,576 pixels, from 1 to 32: 4000 x 3000 gives 11 bands, 1000 x 1000
    // gives 1. The product is taken in 64 bits so that a huge image cannot overflow it.
    const int bands = int(std::clamp<qint64>(qint64(width) * rows / kPixelsPerBand, 1, 32));
    inParallel(bands, [&](int band) {
        const int first = rows * band / bands;
        const int end = rows * (band + 1) / bands;
        // A wide, low image can have more bands than rows: 2 rows in 4 bands split as 0-0, 0-1,
        // 1-1, 1-2, and the empty ones have nothing to do.
        if (end <= first) return;
        // Bands write separate rows. convertRgb() passes one buffer as both input and output,
        // which works because both sides then have the same pixel format and stride.
        cmsDoTransformLineStride(transform, in + first * inStride, out + first * outStride, cmsUInt32Number(width),
                                 cmsUInt32Number(end - first), cmsUInt32Number(inStride), cmsUInt32Number(outStride), 0, 0);
    });
}

// Qt's 32-bit formats are native integers of the form 0xAARRGGBB, so the bytes in memory run B, G,
// R, A on a little-endian machine and A, R, G, B on a big-endian one.
constexpr cmsUInt32Number k32BitPixels = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TYPE_BGRA_8 : TYPE_ARGB_8;
constexpr cmsUInt32Number k32BitPremultiplied = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TYPE_BGRA_8_PREMUL : TYPE_ARGB_8_PREMUL;

// Through Qt's QColorTransform, in bands on idle workers, where it is as
// exact as Little CMS (a matrix profile with its curves, nothing that would
// choose the perceptual intent, 32-bit pixels; within a level of a
// double-precision conversion, as Little CMS) and about twice as fast
// (bench/README.md). False where it is not for this profile.
bool convertByQt(QImage& pixels, void* profile, const QByteArray& icc, Space to)
{
    const QImage::Format format = pixels.format();
    // Qt builds its colour space from the ICC bytes, so a profile made from gamma and
    // chromaticities, which arrives without them, is left to Little CMS.
    if (icc.isEmpty() || !cmsIsMatrixShaper(profile) || cmsIsCLUT(profile, INTENT_PERCEPTUAL, LCMS_USED_AS_INPUT) ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)) {
        return false;
    }
    const QColorSpace from = QColorSpace::fromIccProfile(icc);
    if (!from.isValid()) return false;
    const QColorTransform transform =
        from.transformationToColorSpace(to == Space::DisplayP3 ? QColorSpace::DisplayP3 : QColorSpace::SRgb);
    constexpr qint64 kPixelsPerBand = 1 << 20;
    const int rows = pixels.height();
    const int bands = int(std::clamp<qint64>(qint64(pixels.width()) * rows / kPixelsPerBand, 1, 32));
    // bits() detaches an image that shares its data, so it is called once, before the bands start;
    // they then all work on the same buffer.
    uchar* bits = pixels.bits();
    const qsizetype stride = pixels.bytesPerLine();
    inParallel(bands, [&](int band) {
        const int first = rows * band / bands;
        const int end = rows * (band + 1) / bands;
        if (end <= first) return;
        // Wrapping a writable buffer neither copies nor owns it, so transforming `part` in place
        // changes the rows of `pixels` themselves.
        QImage part(bits + first * stride, pixels.width(), end - first, stride, format);  // the same pixels
        part.applyColorTransform(transform);
    });
    return true;
}

// Converts the pixels of an RGB image in place; false when the profile
// cannot make a transform. `icc`: the profile's bytes, when it came as such.
bool convertRgb(QImage& pixels, void* profile, Space to, const QByteArray& icc = {})
{
    if (convertByQt(pixels, profile, icc, to)) return true;
    cmsUInt32Number format = 0;
    switch (pixels.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        format = k32BitPixels;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        format = k32BitPremultiplied;
        break;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        format = TYPE_RGBA_16;
        break;
    case QImage::Format_RGBA64_Premultiplied:
        format = TYPE_RGBA_16_PREMUL;
        break;
    default:
        // Moves other formats to one the switch lists, keeping more than 8 bits a channel for deep
        // images, and starts again; the recursion relies on that to stop. An image that is now
        // 32-bit also gets another chance at the Qt path. `pixels` can therefore change format
        // even when the result is false.
        pixels.convertTo(pixels.depth() > 32 ? QImage::Format_RGBA64
                                             : (pixels.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32));
        return convertRgb(pixels, profile, to, icc);
    }
    const Profile target = profileFor(to);
    // Little CMS leaves extra channels alone by default; cmsFLAGS_COPY_ALPHA makes it carry the
    // alpha to the output.
    const Transform transform = transformOf(profile, format, target.get(), format, cmsFLAGS_COPY_ALPHA);
    if (!transform) return false;
    uchar* bits = pixels.bits();
    transformRows(transform.get(), bits, pixels.bytesPerLine(), bits, pixels.bytesPerLine(), pixels.width(), pixels.height());
    return true;
}

// A grey image through a grey profile, as opaque sRGB.
bool convertGrey(QImage& pixels, void* profile, Space to)
{
    if (pixels.format() != QImage::Format_Grayscale8) {
        // Only 16-bit grey is brought down to 8 bits. Other formats are refused, and convert()
        // then reports the profile as unreadable and takes the numbers as sRGB's.
        if (pixels.hasAlphaChannel() || pixels.format() != QImage::Format_Grayscale16) return false;
        pixels.convertTo(QImage::Format_Grayscale8);
    }
    const Profile target = profileFor(to);
    const Transform transform = transformOf(profile, TYPE_GRAY_8, target.get(), k32BitPixels);
    if (!transform) return false;
    QImage out(pixels.size(), QImage::Format_RGB32);
    if (out.isNull()) throw std::bad_alloc();
    out.fill(0xFFFFFFFF);  // the transform leaves the fourth byte alone
    transformRows(transform.get(), pixels.constBits(), pixels.bytesPerLine(), out.bits(), out.bytesPerLine(), out.width(),
                  out.height());
    // `pixels` is replaced only once the whole conversion has run, and changes from one byte a
    // pixel to RGB32.
    pixels = std::move(out);
    return true;
}

}  // namespace

ImageColour toSrgb(QImage& pixels, const EmbeddedColour& colour)
{
    return convert(pixels, colour, Space::Srgb);
}

ImageColour convert(QImage& pixels, const EmbeddedColour& colour, Space to)
{
    silenceLittleCms();
    const ImageColour asStored{};
    const ImageColour unreadable{ImageColour::Origin::ProfileUnreadable, false};
    // Numbers that are sRGB's already: as they are, or on to `to`.
    const auto srgbNumbers = [&](ImageColour said) {
        // `said` describes the file, not this step: for Display P3 the pixels are converted here
        // while the report stays as given.
        if (to != Space::Srgb) fromSrgb(pixels, to);
        return said;
    };
    Profile profile;
    if (!colour.icc.isEmpty()) {
        profile.reset(cmsOpenProfileFromMem(colour.icc.constData(), cmsUInt32Number(colour.icc.size())));
        if (!profile) return srgbNumbers(unreadable);
    } else if (colour.iccDamaged) {
        // A damaged ICC profile still outranks the sRGB mark and the gamma beside it, so the file
        // is reported as unreadable and not judged by those.
        return srgbNumbers(unreadable);
    } else if (colour.srgb) {
        return srgbNumbers(asStored);  // it says it is sRGB, whatever gAMA says beside it
    } else if (colour.gamma > 0 || colour.chromaticities) {
        profile = fromGammaAndChromaticities(colour);
        if (!profile) return srgbNumbers(asStored);
    } else {
        return srgbNumbers(asStored);
    }
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile.get());
    if (space == cmsSigGrayData) {
        return convertGrey(pixels, profile.get(), to) ? ImageColour{ImageColour::Origin::Converted, false}
                                                      : srgbNumbers(unreadable);
    }
    if (space != cmsSigRgbData) return srgbNumbers(unreadable);  // a CMYK or Lab profile on RGB pixels
    // Must follow the colour space check, since the test runs the profile with three RGB channels.
    if (isSrgbAlready(profile.get())) return srgbNumbers(asStored);
    if (!convertRgb(pixels, profile.get(), to, colour.icc)) return srgbNumbers(unreadable);
    // Wideness is read from the profile, not the pixels: a grey picture tagged Display P3 still
    // counts as wide, even after conversion to sRGB.
    return ImageColour{ImageColour::Origin::Converted, isWide(profile.get())};
}

void fromSrgb(QImage& pixels, Space to)
{
    if (to == Space::Srgb || pixels.isNull()) return;
    silenceLittleCms();
    const Profile from = srgb();
    // The profile's bytes go along because convertByQt() turns down a call without them.
    if (!convertRgb(pixels, from.get(), to, srgbProfile())) throw std::runtime_error("Unable to convert colours.");
}

QColor fromSrgb(QColor colour, Space to)
{
    if (to == Space::Srgb) return colour;
    silenceLittleCms();
    const Profile from = srgb();
    const Profile target = profileFor(to);
    const Transform transform(cmsCreateTransform(from.get(), TYPE_RGB_DBL, target.get(), TYPE_RGB_DBL,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE));
    const double in[3] = {colour.redF(), colour.greenF(), colour.blueF()};
    double out[3] = {};
    cmsDoTransform(transform.get(), in, out, 1);
    // The clamp removes small overshoots, which fromRgbF() would not store as ordinary RGB. sRGB's
    // pure red becomes about (0.92, 0.20, 0.14) in Display P3; alpha passes through unchanged.
    return QColor::fromRgbF(float(std::clamp(out[0], 0.0, 1.0)), float(std::clamp(out[1], 0.0, 1.0)),
                            float(std::clamp(out[2], 0.0, 1.0)), colour.alphaF());
}

bool isWide(const EmbeddedColour& colour)
{
    silenceLittleCms();
    Profile profile;
    if (!colour.icc.isEmpty()) {
        profile.reset(cmsOpenProfileFromMem(colour.icc.constData(), cmsUInt32Number(colour.icc.size())));
    } else if (!colour.srgb && (colour.gamma > 0 || colour.chromaticities)) {
        profile = fromGammaAndChromaticities(colour);
    }
    // A profile that would not open, and any that is not RGB, counts as not wide. The inner
    // isWide() is the overload taking a profile handle.
    return profile && cmsGetColorSpace(profile.get()) == cmsSigRgbData && isWide(profile.get());
}

bool isCmykProfile(const QByteArray& icc)
{
    if (icc.isEmpty()) return false;
    silenceLittleCms();
    const Profile profile(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    return profile && cmsGetColorSpace(profile.get()) == cmsSigCmykData;
}

QImage cmykToSrgb(const QImage& cmyk, bool inverted, const QByteArray& icc)
{
    silenceLittleCms();
    const Profile profile(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    if (!profile || cmsGetColorSpace(profile.get()) != cmsSigCmykData) return {};
    const Profile target = srgb();
    // In TYPE_CMYK_8 a byte of 255 is full ink; in TYPE_CMYK_8_REV it is no ink.
    const Transform transform = transformOf(profile.get(), inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, target.get(), k32BitPixels);
    if (!transform) return {};
    QImage out(cmyk.size(), QImage::Format_RGB32);
    if (out.isNull()) throw std::bad_alloc();
    out.fill(0xFFFFFFFF);
    transformRows(transform.get(), cmyk.constBits(), cmyk.bytesPerLine(), out.bits(), out.bytesPerLine(), out.width(),
                  out.height());
    return out;
}

namespace {

QByteArray saved(const Profile& profile)
{
    cmsUInt32Number size = 0;
    // The first call, with no buffer, only reports the size; the second fills a buffer of that
    // size. Failure at either gives an empty array.
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size)) return QByteArray();
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (!cmsSaveProfileToMem(profile.get(), out.data(), &size)) return QByteArray();
    // The header's creation time is the moment it was made: one date for
    // all, so that the same picture makes the same file whenever it is made.
    constexpr qsizetype kDateAt = 24;
    static constexpr char kDate[12] = {0x07, char(0xEA), 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};  // 2026-01-01 00:00:00
    // The creation time takes bytes 24 to 35 of an ICC header; the size test keeps the copy inside
    // the array.
    if (out.size() >= kDateAt + qsizetype(sizeof kDate)) std::copy(std::begin(kDate), std::end(kDate), out.begin() + kDateAt);
    return out;
}

}  // namespace

QByteArray displayP3Profile()
{
    // Built on first use and then shared by later callers. If saving failed, the empty array is
    // what stays for the life of the process.
    static const QByteArray bytes = saved(displayP3());
    return bytes;
}

QByteArray profileOf(Space space)
{
    return space == Space::DisplayP3 ? displayP3Profile() : srgbProfile();
}

QByteArray srgbProfile()
{
    static const QByteArray bytes = saved(srgb());
    return bytes;
}

}  // namespace pexiltrove::ColourConversion

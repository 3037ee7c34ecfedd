#include "support/secret_drawing.h"

#include <QFontMetrics>

#include <algorithm>

namespace pexiltrove::testimages::drawing {

QString cat(std::initializer_list<QString> parts)
{
    QString out;
    for (const QString& part : parts)
        out += part;
    return out;
}

std::uint64_t Rng::next()
{
    if (!splitMix_)
        return mersenne_();
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

QString Rng::from(std::string_view alphabet, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out.append(QLatin1Char(alphabet[std::size_t(below(int(alphabet.size())))]));
    return out;
}

QString Rng::digits(int count)
{
    QString out = QString::number(1 + below(9));
    out += from(kDigits, count - 1);
    return out;
}

QByteArray Rng::bytes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(below(256)));
    return out;
}

std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= std::uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QString base62(std::uint32_t value, int width)
{
    QString out;
    while (value > 0) {
        out.prepend(QLatin1Char(kBase62[value % 62]));
        value /= 62;
    }
    while (out.size() < width)
        out.prepend(QLatin1Char('0'));
    return out;
}

QString base64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }
QString base64(const QString& text) { return base64(text.toUtf8()); }
QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString awsAccessKey(Rng& r, const char* prefix) { return QLatin1String(prefix) + r.from(kBase32, 16); }
QString awsSecretKey(Rng& r) { return r.from(kBase64, 40); }
QString githubToken(Rng& r, const char* prefix)
{
    const QString body = r.from(kBase62, 30);
    return QLatin1String(prefix) + body + base62(crc32(body.toLatin1()), 6);
}
QString githubPat(Rng& r, int firstLength)
{
    return cat({u("github_pat_11"), r.from(kUpperDigits, firstLength), u("_"), r.from(kBase62, 59)});
}
QString gitlabToken(Rng& r) { return u("glpat-") + r.from(kBase64Url, 20); }
QString npmToken(Rng& r) { return u("npm_") + r.from(kBase62, 36); }
QString sendgridKey(Rng& r) { return cat({u("SG."), r.from(kBase64Url, 22), u("."), r.from(kBase64Url, 43)}); }
QString twilioKey(Rng& r) { return u("SK") + r.from(kHex, 32); }
QString googleApiKey(Rng& r) { return u("AIzaSy") + r.from(kBase64Url, 33); }
QString openaiProjectKey(Rng& r)
{
    return cat({u("sk-proj-"), r.from(kBase64Url, 40), u("T3BlbkFJ"), r.from(kBase64Url, 40)});
}
QString anthropicKey(Rng& r) { return u("sk-ant-api03-") + r.from(kBase64Url, 93) + u("AA"); }
QString huggingFaceToken(Rng& r) { return u("hf_") + r.from(kLetters, 34); }
QString opaque(Rng& r, int length) { return r.from(kBase62, length); }
QString hex(Rng& r, int length) { return r.from(kHex, length); }
QString jwt(Rng& r, const QByteArray& payload)
{
    const QByteArray header = R"({"alg":"HS256","typ":"JWT"})";
    return base64Url(header) + u(".") + base64Url(payload) + u(".") + r.from(kBase64Url, 43);
}

int luhnDigit(const QString& payload)
{
    int sum = 0;
    for (int i = 0; i < payload.size(); ++i) {
        int d = payload.at(payload.size() - 1 - i).digitValue();
        if (i % 2 == 0) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return (10 - sum % 10) % 10;
}

QString grouped(const QString& text, std::initializer_list<int> sizes, const QString& separator)
{
    QString out;
    int at = 0;
    for (const int size : sizes) {
        if (at > 0)
            out += separator;
        out += text.mid(at, size);
        at += size;
    }
    return out;
}

QString fours(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); i += 4)
        out += (i ? u(" ") : QString()) + text.mid(i, 4);
    return out;
}

namespace {
int mod97(const QString& text)
{
    int rest = 0;
    for (const QChar c : text)
        rest = c.isDigit() ? (rest * 10 + c.digitValue()) % 97 : (rest * 100 + (c.toLatin1() - 'A' + 10)) % 97;
    return rest;
}
}  // namespace

QString iban(const QString& country, const QString& bban, bool valid, int (*wrong)(int check))
{
    int check = 98 - mod97(bban + country + u("00"));
    if (!valid)
        check = wrong(check);
    return country + QStringLiteral("%1").arg(check, 2, 10, QLatin1Char('0')) + bban;
}

QString octet(Rng& r) { return QString::number(1 + r.below(254)); }
QString ipv4(Rng& r, const QString& prefix)
{
    QString out = prefix;
    while (out.count(QLatin1Char('.')) < 3 || out.endsWith(QLatin1Char('.')))
        out += out.endsWith(QLatin1Char('.')) ? octet(r) : u(".");
    return out;
}
QString hexGroup(Rng& r) { return QString::number(1 + r.below(0xfffe), 16); }
QString ipv6(Rng& r, const QString& prefix, int groups)
{
    QString out = prefix;
    for (int i = 0; i < groups; ++i)
        out += u(":") + hexGroup(r);
    return out;
}
QString uuid(Rng& r)
{
    return cat({r.from(kHex, 8), u("-"), r.from(kHex, 4), u("-4"), r.from(kHex, 3), u("-"), r.from("89ab", 1),
                r.from(kHex, 3), u("-"), r.from(kHex, 12)});
}

// ---------------------------------------------------------------------------

Sheet::Sheet(const QString& name, int width, int height, QColor background, qreal scale)
{
    screen_.name = name;
    screen_.image = QImage(qRound(width * scale), qRound(height * scale), QImage::Format_RGB32);
    screen_.image.fill(background);
    screen_.image.setDevicePixelRatio(scale);
    painter_.emplace(&screen_.image);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
}

void Sheet::font(const QString& family, int pixelSize, QFont::Weight weight, bool italic)
{
    font_ = QFont(family);
    font_.setPixelSize(pixelSize);
    font_.setWeight(weight);
    font_.setItalic(italic);
    font_.setStyleStrategy(QFont::PreferAntialias);
    painter_->setFont(font_);
}

int Sheet::advance(const QString& text) const { return QFontMetrics(font_).horizontalAdvance(text); }
int Sheet::ascent() const { return QFontMetrics(font_).ascent(); }

void Sheet::rounded(const QRectF& rect, qreal radius, QColor fill, QColor stroke)
{
    painter_->setPen(stroke.isValid() ? QPen(stroke, 1) : Qt::NoPen);
    painter_->setBrush(fill);
    painter_->drawRoundedRect(rect, radius, radius);
    painter_->setBrush(Qt::NoBrush);
}

void Sheet::circle(QPointF centre, qreal radius, QColor fill)
{
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(fill);
    painter_->drawEllipse(centre, radius, radius);
    painter_->setBrush(Qt::NoBrush);
}

void Sheet::line(QPointF from, QPointF to, QColor color)
{
    painter_->setPen(QPen(color, 1));
    painter_->drawLine(from, to);
}

int Sheet::write(int x, int baseline, const std::vector<Span>& spans)
{
    for (const Span& span : spans) {
        const QColor color = span.color.isValid() ? span.color : ink_;
        if (span.kind.isEmpty()) {
            painter_->setPen(color);
            painter_->drawText(QPoint(x, baseline), span.text);
        } else {
            add(span.kind, span.text, drawMeasured(x, baseline, span.text, color));
        }
        x += advance(span.text);
    }
    return x;
}

void Sheet::block(int x, int baseline, int step, const QStringList& lines, const QString& kind, QColor color)
{
    QRect ink;
    for (int i = 0; i < lines.size(); ++i)
        ink |= drawMeasured(x, baseline + i * step, lines.at(i), color.isValid() ? color : ink_);
    add(kind, lines.join(QLatin1Char('\n')), ink);
}

QStringList Sheet::wrap(const QString& text, int firstWidth, int width) const
{
    QStringList lines;
    QString current;
    for (const QChar c : text) {
        const int limit = lines.isEmpty() ? firstWidth : width;
        if (!current.isEmpty() && advance(current + c) > limit) {
            lines.append(current);
            current.clear();
        }
        current += c;
    }
    lines.append(current);
    return lines;
}

SecretScreen Sheet::take()
{
    painter_.reset();
    screen_.image.setDevicePixelRatio(1.0);
    return std::move(screen_);
}

void Sheet::add(const QString& kind, const QString& text, const QRect& ink)
{
    screen_.items.push_back({text, kind, !kind.startsWith(u("near-miss")), ink});
}

// Draws, then boxes the image pixels that changed: the ink as it landed, glyph
// overhangs and antialiased edges included.
QRect Sheet::drawMeasured(int x, int baseline, const QString& text, QColor color)
{
    const QFontMetrics metrics(font_);
    const int pad = font_.pixelSize();
    const QRectF logical(x - pad, baseline - metrics.ascent() - pad, metrics.horizontalAdvance(text) + 2 * pad,
                         metrics.height() + 2 * pad);
    const QRect area = painter_->deviceTransform().mapRect(logical).toAlignedRect().intersected(screen_.image.rect());
    const QImage before = screen_.image.copy(area);
    painter_->setPen(color);
    painter_->drawText(QPoint(x, baseline), text);
    const QImage& after = screen_.image;
    int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = 0; y < area.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(area.top() + y)) + area.left();
        for (int i = 0; i < area.width(); ++i) {
            if (was[i] == now[i])
                continue;
            left = std::min(left, area.left() + i);
            right = std::max(right, area.left() + i);
            top = std::min(top, area.top() + y);
            bottom = std::max(bottom, area.top() + y);
        }
    }
    return left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

void titleBar(Sheet& sheet, const WindowButtons& buttons, int width, int height, QColor bar, QColor text,
              const QString& title, const QString& family)
{
    sheet.fill(QRect(0, 0, width, height), bar);
    const QColor colours[] = {buttons.close, buttons.minimise, buttons.zoom};
    for (int i = 0; i < 3; ++i)
        sheet.circle(QPointF(buttons.left + i * 20, height / 2.0), 6, colours[i]);
    sheet.font(family, 13);
    sheet.write((width - sheet.advance(title)) / 2, height / 2 + 5, title, text);
}

std::vector<SecretScreen> drawAll(std::initializer_list<SecretScreen (*)()> screens)
{
    std::vector<SecretScreen> out;
    for (const auto draw : screens)
        out.push_back(draw());
    return out;
}

}  // namespace pexiltrove::testimages::drawing

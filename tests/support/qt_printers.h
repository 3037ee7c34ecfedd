// Qt's texts as GoogleTest prints them when an assertion fails: quoted and
// escaped like a std::string (so that multi-line values get a diff), not as
// the bytes of the object. Force-included into every test translation unit
// (tests/CMakeLists.txt); found by argument-dependent lookup, so in Qt's
// namespace.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>
#include <ostream>
#include <string_view>

namespace pexiltrove::printers {

// `bytes` between quotes, control characters escaped; other bytes as they
// are when the whole is UTF-8, else escaped as well.
inline void quoted(std::string_view bytes, bool utf8, std::ostream* os)
{
    *os << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': *os << "\\\""; break;
        case '\\': *os << "\\\\"; break;
        case '\n': *os << "\\n"; break;
        case '\r': *os << "\\r"; break;
        case '\t': *os << "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8)) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                *os << escaped;
            } else {
                *os << c;
            }
        }
    }
    *os << '"';
}

// A file's bytes can run to megabytes: this many are shown.
inline constexpr qsizetype kShownBytes = 512;

}  // namespace pexiltrove::printers

QT_BEGIN_NAMESPACE

// Geometry as it reads: (x, y), w × h, and a box by its corners.
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ") " << r.width() << " x " << r.height();
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    const QByteArray utf8 = text.toUtf8();
    pexiltrove::printers::quoted(std::string_view(utf8.constData(), std::size_t(utf8.size())), true, os);
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    const QByteArray shown = bytes.left(pexiltrove::printers::kShownBytes);
    // Text is text even with its last character cut off where the showing ends.
    QByteArrayView whole = shown;
    if (shown.size() < bytes.size()) {
        for (qsizetype back = 1; back <= 4 && back <= whole.size(); ++back) {
            const auto byte = uchar(whole[whole.size() - back]);
            if ((byte & 0xC0) == 0x80) continue;  // within a character
            if (byte >= 0xC0) whole.chop(back);   // the last character's start
            break;
        }
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(whole);
    const bool utf8 = !decoder.hasError();
    pexiltrove::printers::quoted(std::string_view(shown.constData(), std::size_t(shown.size())), utf8, os);
    if (shown.size() < bytes.size()) *os << "… (" << bytes.size() << " bytes)";
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(texts[i], os);
    }
    *os << (texts.isEmpty() ? "}" : " }");
}

QT_END_NAMESPACE

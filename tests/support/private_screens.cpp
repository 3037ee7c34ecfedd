#include "support/private_screens.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace pexiltrove::testimages {

namespace {

// Secrets of every kind the finder knows, valid where a checksum says so.
const char* const kSecrets[][2] = {
    {"Contact", "anna.berger@example.org"},
    {"Support", "help-desk@mail.zephon.io"},
    {"Phone", "+49 30 12345678"},
    {"Mobile", "+1 415 555 0132"},
    {"Server", "192.168.10.254"},
    {"Gateway", "10.0.42.1"},
    {"IPv6", "2001:db8:85a3::8a2e:370:7334"},
    {"Webhook", "https://deploy:s3cretPass@ci.example.com/hook"},
    {"Callback", "https://api.example.com/v1?access_token=9fQ2xLm7Tz"},
    {"Token", "ghp_4fT9kLm2Qx8Zr7Vb1Nc6Hd3Jw5Ys0Pa2Eu9"},
    {"API key", "sk-live7Hq2Zp9Xw4Lm8Rt3Vb6Nc1Kd"},
    {"Access key", "AKIA4QW7ZK2LM9XPRT3B"},
    {"Secret", "3f9a6c2e8b7d4f1a0c5e9b2d7a4f6c8e"},
    {"Card", "4539 1488 0343 6467"},
    {"Visa", "4111 1111 1111 1111"},
    {"IBAN", "DE89 3704 0044 0532 0130 00"},
    {"Account", "GB82 WEST 1234 5698 7654 32"},
};
const char* const kOrdinary[] = {"Dashboard", "Settings", "Billing", "Members", "Invoices", "Reports", "Sign out"};

}  // namespace

PrivateScreen privateScreen(int pixelSize, int variant)
{
    const int line = pixelSize * 2 + 6;
    const int rows = int(std::size(kSecrets));
    PrivateScreen screen;
    screen.image = QImage(1100, 60 + rows * line, QImage::Format_ARGB32_Premultiplied);
    const bool dark = variant % 2 == 1;
    const QColor page = dark ? QColor(30, 32, 40) : QColor(250, 250, 252);
    const QColor ink = dark ? QColor(230, 232, 238) : QColor(32, 36, 44);
    const QColor muted = dark ? QColor(150, 156, 170) : QColor(110, 116, 128);
    screen.image.fill(page);
    QPainter painter(&screen.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(0, 0, 1100, 36), dark ? QColor(44, 47, 58) : QColor(236, 238, 243));
    painter.fillRect(QRect(0, 36, 180, screen.image.height()), dark ? QColor(36, 38, 48) : QColor(244, 245, 248));
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.setPen(muted);
    for (int i = 0; i < int(std::size(kOrdinary)); ++i) {
        const QString word = QString::fromLatin1(kOrdinary[i]);
        painter.drawText(QPoint(20, 70 + i * line), word);
        screen.ordinaryWords.append(word);
    }
    for (int i = 0; i < rows; ++i) {
        const int baseline = 70 + i * line;
        const QString label = QString::fromLatin1(kSecrets[i][0]) + QLatin1Char(':');
        const QString secret = QString::fromLatin1(kSecrets[i][1]);
        painter.setPen(muted);
        painter.drawText(QPoint(210, baseline), label);
        painter.setPen(ink);
        const int x = 210 + 130 + (variant * 17) % 40;
        painter.drawText(QPoint(x, baseline), secret);
        screen.secrets.push_back({secret, QRect(x, baseline - metrics.ascent(), metrics.horizontalAdvance(secret),
                                                 metrics.ascent() + metrics.descent())});
    }
    return screen;
}

}  // namespace pexiltrove::testimages

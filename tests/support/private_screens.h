#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace pexiltrove::testimages {

// A screenshot-like picture (a title bar, a sidebar of menu words, rows of
// labels and values) with secrets planted among ordinary words, its text at
// `pixelSize` (11 to 16). Each secret's box is where it was drawn.
struct PrivateScreen {
    struct Secret {
        QString text;
        QRect box;
    };
    QImage image;
    std::vector<Secret> secrets;
    QStringList ordinaryWords;  // drawn too, and private in no way
};
PrivateScreen privateScreen(int pixelSize, int variant = 0);

}  // namespace pexiltrove::testimages

#pragma once

#include <QByteArray>
#include <QImage>

#include <initializer_list>

// The last few results of a paint's slow steps (a blurred backdrop, a shadow
// cast by an image's own alpha), shared by every thread that paints: the
// preview's frames, the thumbnails and an export's bands ask for the same
// ones again and again.
namespace pexiltrove::RenderCache {

// A key made of what a result depends on: an image's cache key and numbers.
QByteArray key(const char* what, qint64 image, std::initializer_list<double> numbers);

// A null image when nothing is kept under `key`.
QImage find(const QByteArray& key);
void keep(const QByteArray& key, const QImage& image);

}  // namespace pexiltrove::RenderCache

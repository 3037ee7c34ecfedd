#pragma once

#include "app_media/image_source.h"

#include <QCoroTask>
#include <QImage>

namespace pexiltrove {

// The sample poster, drawn in code so that no image file has to ship.
QCoro::Task<ImageSource> createSampleImage();

// The poster's pixels, 1200 x 800; blocking.
QImage drawSamplePoster();

}  // namespace pexiltrove

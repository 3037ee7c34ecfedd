#include "editor/privacy/faces.h"

#include "editor/privacy/luminance.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace pexiltrove::Privacy {

namespace {

// opencv-data's frontal-face cascade: of the ones it ships, the fewest faces
// seen in text and icons for the faces it misses.
const QString kModel = QStringLiteral("opencv4/haarcascades/haarcascade_frontalface_alt2.xml");

constexpr int kSmallestFace = 24;        // in the picture's pixels
constexpr int kLongestSearched = 1280;   // a larger picture is searched smaller: its faces are large too
constexpr double kScaleStep = 1.15;
constexpr int kNeighbours = 5;           // fewer lets a letter's loops pass for eyes

// The cascade's box runs from the brows to the lip: the whole head is wider and taller.
QRect grownToHead(const QRect& face)
{
    const int w = face.width(), h = face.height();
    return face.adjusted(-w * 15 / 100, -h * 35 / 100, w * 15 / 100, h * 20 / 100);
}

}  // namespace

struct FaceFinder::Model {
    cv::CascadeClassifier cascade;
    // detectMultiScale keeps scratch state in the classifier: one search at a time.
    std::mutex searching;
};

FaceFinder::FaceFinder(const QString& modelFile) : m_model(std::make_unique<Model>())
{
    if (!QFileInfo(modelFile).isFile()) return;
    try {
        m_model->cascade.load(QFile::encodeName(modelFile).toStdString());
    } catch (const cv::Exception&) {
        m_model->cascade = {};  // a damaged file: no model
    }
}

FaceFinder::~FaceFinder() = default;

bool FaceFinder::available() const { return !m_model->cascade.empty(); }

std::vector<QRect> FaceFinder::find(const QImage& image) const
{
    if (!available()) return {};
    const QImage light = luminanceOf(image);
    if (light.width() < kSmallestFace || light.height() < kSmallestFace) return {};

    // The cascade's window is its smallest face: the picture shrunk until a
    // face of kSmallestFace fills it, and further for a large picture.
    const cv::Size window = m_model->cascade.getOriginalWindowSize();
    const int longest = std::max(light.width(), light.height());
    const double scale = std::min({1.0, double(window.width) / kSmallestFace, double(kLongestSearched) / longest});
    const cv::Mat full(light.height(), light.width(), CV_8UC1, const_cast<uchar*>(light.constBits()), size_t(light.bytesPerLine()));
    cv::Mat small;
    if (scale < 1.0) cv::resize(full, small, cv::Size(), scale, scale, cv::INTER_AREA);
    else small = full;

    std::vector<cv::Rect> found;
    {
        const std::lock_guard lock(m_model->searching);
        m_model->cascade.detectMultiScale(small, found, kScaleStep, kNeighbours, cv::CASCADE_SCALE_IMAGE, window);
    }

    std::vector<QRect> faces;
    for (const cv::Rect& r : found) {
        const QRect inPicture(int(std::floor(r.x / scale)), int(std::floor(r.y / scale)), int(std::ceil(r.width / scale)),
                              int(std::ceil(r.height / scale)));
        const QRect head = grownToHead(inPicture) & image.rect();
        if (!head.isEmpty()) faces.push_back(head);
    }
    return faces;
}

QString FaceFinder::installedModel()
{
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kModel);
    return found.isEmpty() ? QStringLiteral("/usr/share/") + kModel : found;
}

namespace {

const FaceFinder& systemFinder()
{
    static const FaceFinder finder(FaceFinder::installedModel());
    return finder;
}

}  // namespace

std::vector<QRect> findFaces(const QImage& image) { return systemFinder().find(image); }

bool faceFinderAvailable() { return systemFinder().available(); }

}  // namespace pexiltrove::Privacy

#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

namespace pexiltrove::Privacy {

// Faces in a picture, by a cascade model read from a file once. Safe on any
// thread: one search at a time runs through the model.
class FaceFinder {
public:
    // An unreadable or missing `modelFile` makes a finder that finds nothing.
    explicit FaceFinder(const QString& modelFile);
    ~FaceFinder();
    FaceFinder(const FaceFinder&) = delete;
    FaceFinder& operator=(const FaceFinder&) = delete;

    [[nodiscard]] bool available() const;
    // Each face's box grown to its hair and chin, so that a mosaic hides it
    // whole; within the picture. Faces smaller than about 24 pixels are left.
    [[nodiscard]] std::vector<QRect> find(const QImage& image) const;

    // Where the system keeps the model, whether or not it is there.
    static QString installedModel();

private:
    struct Model;
    std::unique_ptr<Model> m_model;
};

// The faces in `image`, by the system's model (loaded at the first call).
std::vector<QRect> findFaces(const QImage& image);
// False when the system's model is missing: then no face is ever found.
bool faceFinderAvailable();

}  // namespace pexiltrove::Privacy

#pragma once

#include "app_media/image_source.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <vector>

namespace pexiltrove {

class CommandHost;
class MediaRepository;

// Several images in one composition (up to kMaxShots), as the editor's
// commands: one more after the others (the one being edited stays so),
// files that together take the place of what is shown, screenshots of a
// scrolled page stitched into one, and each image chosen, moved or removed.
// Adding, removing and moving are one undo step each; choosing which one to
// edit (its crop, turns and objects) is none.
class EditorShots final {
    Q_DECLARE_TR_FUNCTIONS(EditorShots)

public:
    EditorShots(CommandHost& page, std::shared_ptr<MediaRepository> media);

    // One more from the image dialog; the first, when there is none yet.
    QCoro::Task<> addImage();
    // The clipboard's image, added so.
    QCoro::Task<> pasteBeside();
    // Files (2 or more) that together take the place of what is shown, one undo step.
    QCoro::Task<> combine(QStringList paths);
    // Screenshots of a page scrolled between them, top first, joined where
    // they overlap into one tall image that opens as a new image would.
    QCoro::Task<> stitch(QStringList paths);

    // By place among all the images, 0 first.
    void remove(int index);
    void move(int from, int to);
    void select(int index);

private:
    // Images read for adding after the others, decoded; refused beyond the limits.
    QCoro::Task<> add(std::vector<ImageSource> sources);

    CommandHost& page_;
    std::shared_ptr<MediaRepository> media_;
};

}  // namespace pexiltrove

#pragma once

#include "editor/text/text_recognition.h"

#include <QCoroTask>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace pexiltrove {

class CommandHost;
class DecodedImage;

// The text in the picture being edited, read on a worker once per image and
// kept; the words under a redaction are left out, so no copy holds what it
// hides. Not a command of its own: it runs beside whatever else runs.
class TextReading final {
public:
    explicit TextReading(CommandHost& page) : page_(page) {}
    ~TextReading();
    TextReading(const TextReading&) = delete;
    TextReading& operator=(const TextReading&) = delete;

    // `progress` hears 0 – 100 on this thread; a set `cancelled` stops the
    // reading (TextRecognition::Cancelled is thrown).
    QCoro::Task<TextRecognition::Result> read(std::function<void(int)> progress, std::shared_ptr<std::atomic<bool>> cancelled);
    // The page closes: every reading under way stops at its next word.
    void stopAll();

private:
    CommandHost& page_;
    std::vector<std::weak_ptr<std::atomic<bool>>> reading_;
    // The text last read, and the image it was read in.
    std::weak_ptr<const DecodedImage> readIn_;
    TextRecognition::Result read_;
    // Cleared on destruction; a report that arrives after that is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pexiltrove

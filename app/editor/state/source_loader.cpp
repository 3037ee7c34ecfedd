#include "editor/state/source_loader.h"

#include "app_core/async/on_worker.h"
#include "app_core/format_error.h"
#include "app_core/image/image_loader.h"

#include <QCoroFuture>
#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent>

#include <sys/resource.h>
#include <unistd.h>

namespace pexiltrove {
namespace {

// Whole decodes of big images run on threads of their own, niced (a thread
// cannot be made less nice again without privileges, so never the shared pool's).
constexpr int kWholeDecodeNice = 5;
// A decode still running when the application goes is waited for before the
// shared pool it splits its work on is taken down.
QThreadPool& wholeDecodes()
{
    static QThreadPool pool;
    static const bool waited = [] {
        qAddPostRoutine([] { wholeDecodes().waitForDone(); });
        return true;
    }();
    (void)waited;
    return pool;
}

// A future, awaited as a task.
QCoro::Task<> finished(QFuture<void> future)
{
    co_await future;
}

}  // namespace

SourceLoader::~SourceLoader()
{
    *alive_ = false;
}

std::shared_ptr<SourceLoader::WholeDecode> SourceLoader::startWholeDecode(const QByteArray& bytes)
{
    auto whole = std::make_shared<WholeDecode>();
    // The worker writes the image or the failure before `done` finishes; they are read only after it.
    whole->done = QtConcurrent::run(&wholeDecodes(), [bytes, whole] {
        // The window starting and the quick frame go first: this thread runs a
        // little nicer (never idle-only, which a busy machine could starve).
        ::setpriority(PRIO_PROCESS, pid_t(::gettid()), kWholeDecodeNice);
        try {
            whole->image = ImageLoader::loadNow(bytes);
        } catch (...) {
            whole->failure = std::current_exception();
        }
    });
    return whole;
}

QCoro::Task<SourceLoader::Opened> SourceLoader::open(QByteArray bytes)
{
    const int reduction = ImageLoader::quickFrameReduction(bytes);
    if (reduction <= 1) {
        auto loading = ImageLoader::load(bytes);
        ImageHandle image = co_await loading;
        co_return Opened{.image = std::move(image), .whole = nullptr};
    }
    std::shared_ptr<WholeDecode> whole = startWholeDecode(bytes);
    ImageHandle quick;
    try {
        auto decoding = onWorker([bytes, reduction] {
            return ImageLoader::loadNow(bytes, DecodedImage::MipLevels::Now, reduction);
        });
        quick = co_await decoding;
    } catch (...) {
        // The whole decode says what is wrong.
    }
    if (quick) co_return Opened{.image = std::move(quick), .whole = std::move(whole)};
    auto waiting = finished(whole->done);
    co_await waiting;
    if (whole->failure) std::rethrow_exception(whole->failure);
    co_return Opened{.image = whole->image, .whole = nullptr};
}

void SourceLoader::shown(std::shared_ptr<const ImageSource> source, const Opened& opened)
{
    pending_ = opened.whole;
    if (!pending_) return;
    pending_->source = std::move(source);
    auto watching = watch(pending_);
    (void)watching;  // runs on by itself; ends with the image or the loader
}

QCoro::Task<> SourceLoader::watch(std::shared_ptr<WholeDecode> whole)
{
    const auto alive = alive_;
    QFuture<void> done = whole->done;
    co_await done;
    if (!*alive || pending_ != whole) co_return;
    if (whole->failure) {
        // Kept pending: whatever awaits the whole image later hears why it failed.
        if (onFailure) onFailure(userMessage(whole->failure));
        co_return;
    }
    adopt(whole);
}

QCoro::Task<> SourceLoader::untilWhole()
{
    if (!pending_) co_return;
    const std::shared_ptr<WholeDecode> whole = pending_;
    const auto alive = alive_;
    auto waiting = finished(whole->done);
    co_await waiting;
    if (!*alive) co_return;
    if (whole->failure) std::rethrow_exception(whole->failure);
    adopt(whole);
}

void SourceLoader::adopt(const std::shared_ptr<WholeDecode>& whole)
{
    if (pending_ != whole) return;  // another image came meanwhile, or it is shown already
    pending_.reset();
    if (onWhole && whole->image) onWhole(whole->source, whole->image);
}

}  // namespace pexiltrove

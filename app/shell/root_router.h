#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace pexiltrove {

// The route table: one route, the editor page at "/". The application never
// navigates: the page is built once, on first use, and lives until the router
// is disposed.
class RootRouter final {
public:
    using PageBuilder = std::function<QWidget*(QWidget* parent)>;

    explicit RootRouter(PageBuilder editorRoute) : editorRoute_(std::move(editorRoute)) {}
    RootRouter(const RootRouter&) = delete;
    RootRouter& operator=(const RootRouter&) = delete;
    ~RootRouter() { dispose(); }

    [[nodiscard]] QWidget* page() const { return page_; }

    QWidget* show(QWidget* parent)
    {
        if (!page_) page_ = editorRoute_(parent);
        return page_;
    }

    void dispose() { delete page_.data(); }

private:
    PageBuilder editorRoute_;
    QPointer<QWidget> page_;
};

}  // namespace pexiltrove

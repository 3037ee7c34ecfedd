#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace pexiltrove {

// The one route: the editor page at "/", the initial route.
struct EditorRoute {
    static constexpr const char* kName = "EditorRoute";
    static constexpr const char* kPath = "/";
};

// The route table. The application never navigates: the initial route's page
// is built once, on first use, and lives until the router is disposed.
class RootRouter final {
public:
    using PageBuilder = std::function<QWidget*(QWidget* parent)>;

    explicit RootRouter(PageBuilder editorRoute) : editorRoute_(std::move(editorRoute)) {}
    RootRouter(const RootRouter&) = delete;
    RootRouter& operator=(const RootRouter&) = delete;
    ~RootRouter() { dispose(); }

    [[nodiscard]] QString currentPath() const { return QString::fromLatin1(EditorRoute::kPath); }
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

#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pexiltrove {

// A kind of file an open or save panel offers: a label and its extensions
// (without the dot). Type identifiers matter only where the platform has them.
struct FileTypeGroup {
    QString label;
    QStringList extensions;
    QStringList typeIdentifiers;
};

// What a panel is for: each opens in the folder where the last one of its
// kind was used.
enum class DialogPlace { Import, Project, Export, Picture, Style };

// The native open and save panels. An empty result means the user cancelled;
// a panel that went away without an answer (its window destroyed) fails.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    virtual QCoro::Task<std::optional<QString>> openFile(DialogPlace place, std::vector<FileTypeGroup> groups) = 0;
    virtual QCoro::Task<std::optional<QString>> saveFile(DialogPlace place, std::vector<FileTypeGroup> groups,
                                                         QString suggestedName) = 0;
};

}  // namespace pexiltrove

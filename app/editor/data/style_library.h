#pragma once

#include "editor/data/style_codec.h"

#include <QString>

#include <optional>
#include <vector>

// The user's saved styles: one .pexiltrove-style file each in the app's data
// folder, where a user can sync or commit them. The app and the CLI read the
// same folder.
namespace pexiltrove::StyleLibrary {

// <data>/Pexiltrove/Pexiltrove/styles: the app's own data folder (also when
// read by the CLI, whose application name differs).
QString folder();

// One file of the folder: its style, or why it cannot be read (it is listed
// as damaged and left alone, never removed).
struct Entry {
    QString path;
    std::optional<StyleCodec::EditorStyle> style;
    QString problem;
};

// Every style file in `folder`: in the order the user gave them, then any
// others by file name.
std::vector<Entry> list(const QString& folder);

// A new file for `style` in `folder` (made when missing), named after the
// style — lower-case letters, digits and dashes, "-2", "-3", … when taken —
// written by replace-by-rename; its path. Throws when it cannot be written.
QString add(const QString& folder, const StyleCodec::EditorStyle& style);

// `style` written over the file at `path`, by replace-by-rename: renaming a
// style keeps its file, so a folder under version control sees one change.
void replace(const QString& path, const StyleCodec::EditorStyle& style);

// The user's order: file names (without folders). Kept in "order.json" in the
// folder; a damaged one counts as none.
void setOrder(const QString& folder, const QStringList& fileNames);

// The file name of the style a new image starts from, or empty. Kept in
// "default.json" in the folder; a damaged one counts as none.
QString defaultStyle(const QString& folder);
void setDefaultStyle(const QString& folder, const QString& fileName);

// A style file read and checked; a FormatError (or a file error) when it cannot be.
StyleCodec::EditorStyle readFile(const QString& path);

// The style a command line names: a style file's path, or the name of a saved
// style (its own name, any case, or its file's base name). Nothing when no
// such file or style exists.
std::optional<StyleCodec::EditorStyle> resolve(const QString& nameOrPath, const QString& folder);

}  // namespace pexiltrove::StyleLibrary

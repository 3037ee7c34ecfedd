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

// Every style file in `folder`, by file name.
std::vector<Entry> list(const QString& folder);

// A style file read and checked; a FormatError (or a file error) when it cannot be.
StyleCodec::EditorStyle readFile(const QString& path);

// The style a command line names: a style file's path, or the name of a saved
// style (its own name, any case, or its file's base name). Nothing when no
// such file or style exists.
std::optional<StyleCodec::EditorStyle> resolve(const QString& nameOrPath, const QString& folder);

}  // namespace pexiltrove::StyleLibrary

// The project decoder on arbitrary bytes: it returns a project or throws a
// FormatError, never anything else, and what it returns encodes and decodes
// back to itself.
#include "app_core/format_error.h"
#include "editor/data/local_project_loader.h"
#include "fuzz/fuzz_support.h"

#include <cstdlib>

using namespace pexiltrove;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const EditorProject project = LocalProjectLoader::decode(bytes);
        const EditorProject again = LocalProjectLoader::decode(LocalProjectLoader::encode(project));
        if (again.name != project.name || again.bytes != project.bytes || !(again.settings == project.settings)) std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}

#include "app_core/format_error.h"

namespace pexiltrove {

QString userMessage(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const FormatError& error) {
        return error.message();
    } catch (...) {
        return QStringLiteral("Could not complete this action. Check the file format, folder access and disk space.");
    }
}

}  // namespace pexiltrove

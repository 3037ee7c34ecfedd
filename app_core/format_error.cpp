/*
 * Rethrows a stored failure, which must not be null, so that the catch clauses can pick the user's
 * text by its type.
 */
#include "app_core/format_error.h"

#include <QCoreApplication>

namespace pexiltrove {

QString userMessage(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const FormatError& error) {
        return error.message();
    } catch (...) {
        return QCoreApplication::translate("FileErrors",
                                           "Could not complete this action. Check the file format, folder access and disk space.");
    }
}

}  // namespace pexiltrove
